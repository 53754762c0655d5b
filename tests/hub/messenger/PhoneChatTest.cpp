/*
 * Runs the phone chat in a live game and checks what a player would see. One test sends lines
 * straight to the window and times how long each holds back its callback. The next two play story
 * scenes and check the layout against the dialogs and the text on show. The last sends a line
 * through a flowchart while two phones are loaded.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "hub/messenger/RizodazChat.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/dialog/SayInput.h"
#include "playtest/Driver.h"
#include "shell/settings/PlayerPrefResizer.h"
#include "story/commands/CastCommands.h"

namespace mt {
namespace {

Rect boundsOf(std::string_view path) { return UiRect::of(*findObject(path))->screenBounds(); }

TEST(PhoneChat, HoldsTheStoryForEachLineAndGroupsThemBySide) {
  Driver game({.scene = ""});
  scenes::loadText("- use: chat/Phone\n- use: story/SayDialog", "ZovuDate1");
  game.step();
  RizodazChat& phone = *findFirst<RizodazChat>();
  EXPECT_EQ(phone.DadName->text, "Zovu");
  // Steps the game until the callback has run exactly once, then returns the game time that
  // passed. The wait is limited to 2, so a line that never calls back cannot hang the test.
  const auto timeOf = [&](const std::string& sender, const std::string& line) {
    const float start = time::now();
    int calls = 0;
    phone.SendChat(sender, line, [&] { ++calls; });
    game.until([&] { return calls == 1; }, 2);
    return time::now() - start;
  };

  EXPECT_EQ(timeOf("You", "SLIDE_OUT"), 0);
  EXPECT_NEAR(timeOf("You", "Hello"), 1, 0.05f);
  EXPECT_EQ(UiRect::of(phone.object())->anchoredPosition(), Vec2(627, 122));
  EXPECT_EQ(timeOf("You", "SLIDE_IN"), 0);
  // From another sender the slide word is plain text, so it takes time and shows as a line. The
  // tolerance admits 0.48 to 1.52.
  EXPECT_NEAR(timeOf("Zovu", "SLIDE_OUT"), 1, 0.52f);
  EXPECT_TRUE(game.holds("text SLIDE_OUT"));

  findFirst<SayInput>(Search::IncludeInactive)->fastForward = true;
  EXPECT_LT(timeOf("Anyone", "Quick"), 0.4f);
  EXPECT_NEAR(timeOf("You", "Quick"), 0.25f, 0.05f);
  EXPECT_NEAR(timeOf("You", "SLIDE_OUT"), 1, 0.05f);
  EXPECT_FALSE(game.holds("text Quick"));

  // Neighbouring lines on one side share a group: Hello from You, then SLIDE_OUT from Zovu with
  // Quick from Anyone, then Quick from You. The slide commands from You add no line.
  std::vector<std::size_t> groups;
  for (const Transform* group : phone.Content->children()) groups.push_back(group->children().size());
  EXPECT_THAT(groups, testing::ElementsAre(1, 2, 1));
}

TEST(PhoneChat, StaysClearOfTheDialogsAndShowsItsNewestLineAtEveryTextSize) {
  using Scale = PlayerPrefResizer::SizeScale;
  for (const Scale scale : {Scale::MEDIUM, Scale::LARGE, Scale::XTRA}) {
    Driver game({.scene = "Blank"});
    PlayerPrefResizer::SetSizeScale(scale);
    game.run("scene VudivText \n read first until text informing \n wait 3 \n expect text \"till noon\"");
    // The phone's least y must exceed the box's greatest y, so the two cannot overlap whatever
    // their widths.
    EXPECT_GT(boundsOf("Phone").y, boundsOf("SayDialog/Frame/Box").max().y);
    game.run("read first until choices \n wait 1 \n expect not overflow");
    EXPECT_GT(boundsOf("Phone").y, boundsOf("MenuDialog/Frame/Box").max().y);
    game.run("read last until scene MeetZovu");
  }
}

TEST(PhoneChat, TheQuizKeepsItsQuestionInSightWhileItIsAnswered) {
  Driver game({.scene = "Blank"});
  game.run("scene RizodazQuiz \n read first until choices \n wait 1 \n expect text \"Sunday morning\"");
}

TEST(PhoneChat, ALineGoesOnlyToTheWindowThatItNames) {
  Driver game({.scene = ""});
  scenes::loadText("[{use: chat/Phone, name: Work}, {use: chat/Phone, name: Home}]");
  Object& story = Object::create("Flowchart", nullptr, false);
  StoryFlowchart& flowchart = story.add<StoryFlowchart>();
  flowchart.script =
      StoryScript::parse("== START\nInvokeChat Voz Hi chatWindow=Home/Room/Phone\nstop", "test");
  story.setActive(true);
  // The cast relies on InvokeChat being the first command of the first block. SetChat replaces the
  // sender and the words, while the window named in the script still decides where they go.
  static_cast<InvokeChat&>(*flowchart.script->blocks[0].commands[0]).SetChat("You", "Buns?");
  flowchart.ExecuteBlock("START");
  game.until([&] { return !flowchart.HasExecutingBlocks(); }, 2);
  EXPECT_TRUE(game.holds("text Buns?"));
  EXPECT_TRUE(findObject("Work")->getInChildren<RizodazChat>()->Content->children().empty());
}

}  // namespace
}  // namespace mt
