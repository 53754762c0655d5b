/*
 * Plays scripted scenes through the Driver to check how spoken lines and menus answer to input,
 * preferences and text size. Most tests start Vorov's first date and steer it with small playtest
 * scripts, while the paging and option tests use the scene DialogWorkshop. The fixture listens to
 * SayDialogEvent and counts lines, so a test sets the counter to zero just before the input whose
 * effect it measures.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/commands/DialogCommands.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/SayBox.h"
#include "playtest/Driver.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/records/BrackleGameState.h"

namespace mt {
namespace {

class Dialog : public testing::Test {
 protected:
  // The counter is cleared after the scene has been run, so lines announced while it loads are not
  // counted.
  void startDate() {
    game.run("scene VorovDate1");
    lines = 0;
  }

  Driver game{{.scene = "Blank"}};
  int lines = 0;
  // Declared after the counter it writes to, because members are destroyed in reverse order and
  // the subscription must go before what its lambda uses.
  Subscription counting =
      SayCommand::SayDialogEvent.subscribe([this](StoryCharacter*, const std::string&) { ++lines; });
};

// The first Return brings up the second line, the next one completes that line instead of
// replacing it. Holding the key for a second must then leave the finished line standing, and the
// following line has two seconds after the release to appear.
TEST_F(Dialog, OnePressFinishesTheLineAndTheNextEndsIt) {
  startDate();
  game.run(R"(until text "my good shirt."
              key Return
              until text "Ahoy" within 2
              expect not text "not a soul lost"
              key Return
              wait 0.1
              expect text "not a soul lost"
              hold key Return
              wait 1
              expect text "not a soul lost"
              release key Return
              until text "spirit level" within 2)");
}

// The key goes down on the menu and stays down for four seconds, long enough for a held press to
// run on into the answer. The answer must still be on screen a second after the release.
TEST_F(Dialog, ThePressThatChoosesDoesNotAlsoSkipTheAnswer) {
  startDate();
  game.run(R"(read first by key until choices
              wait 0.3
              hold key Return
              wait 4
              release key Return
              wait 1
              expect text "I sailed for whole")");
}

TEST_F(Dialog, FastForwardQuickensAndStopsAtAChoice) {
  for (const char* control : {"mouse FastForward", "finger FastForward", "pad rightshoulder", "key E"}) {
    startDate();
    game.run(fmt::format("hold {} \n until choices within 8 \n wait 3 \n expect choices", control));
    // The control is still held here, so the flag must have been cleared by reaching the choice
    // and not by letting go.
    EXPECT_EQ(game.get("SayInput.fastForward"), Value(false)) << control;
    const std::string_view words = control;
    // A pointer is released by its device alone, so "mouse FastForward" becomes "release mouse",
    // while "key E" and "pad rightshoulder" are released by their full words.
    game.run(
        fmt::format("release {}", words.ends_with("Forward") ? words.substr(0, words.find(' ')) : words));

    game.click("\"What kind of milk?\"");
    // Five seconds at the fast pace would bring several lines, so at most one shows that choosing
    // an option did not resume the fast forward.
    lines = 0;
    game.wait(5);
    EXPECT_LE(lines, 1) << "it must be pressed again";
  }
}

TEST_F(Dialog, ANameIsShownAsItWasTyped) {
  // The name holds a tag, a braced variable and an escaped sign, and must reach the screen letter
  // for letter. It is set before the date starts so that the greeting already uses it.
  currentRun::texts()["PlayerFirstName"] = "<b>{$x}&lt;";
  startDate();
  game.run("read first until text \"Ahoy, <b>{$x}&lt;!\" within 20");
}

TEST_F(Dialog, ATranslationIsShownButListenersHearTheOriginal) {
  preferences::setString("language", "Japanese");
  // Keeps only the latest line the listeners were given, which is compared with the English
  // greeting while the screen shows the Japanese one.
  std::string heard;
  const auto listening =
      SayCommand::SayDialogEvent.subscribe([&](StoryCharacter*, const std::string& text) { heard = text; });
  startDate();
  game.run("read first until text \"おーい、Dad！\" within 20");
  EXPECT_THAT(heard, testing::StartsWith("Ahoy, Dad!"));
  game.run("read first until choices \n wait 0.5 \n expect text \"どんな牛乳\"");
}

TEST_F(Dialog, ALongLineAndFourOptionsFitAtEveryTextSize) {
  const std::string longLine =
      "Overdue is such a landlubber's word, and I will thank you to remember that a whole nine years at sea "
      "is hardly any time at all to a spirit level with a proper sense of adventure.";
  for (const float size : {0.f, 1.f, 2.f}) {
    preferences::setFloat("TextSize", size);
    // The size is stored first and the game restarted after it, so the flowchart and the boxes
    // below have to be fetched again in each round.
    game.restart();
    startDate();
    StoryFlowchart& flowchart = *StoryFlowchart::current();
    // The date's own blocks are stopped so that they cannot put other lines or options into the
    // boxes under test.
    flowchart.StopAllBlocks();
    flowchart.start(SayBox::active()->say(longLine));
    game.run("wait 4 \n expect not overflow");

    MenuBox& menu = *MenuBox::active();
    menu.object().setActive(true);
    for (int i = 0; i < 4; ++i) menu.AddOption(longLine.substr(0, 60), flowchart, "START");
    game.run("wait 1 \n expect not overflow");
    const Rect box = findObject("MenuDialog")->descendant("Box")->get<UiRect>()->screenBounds();
    // The larger y of the box must stay under 85 percent of the screen height, for example under
    // 918 on a screen 1080 high. Two opposite corners are enough to show that a label lies inside
    // the box.
    EXPECT_LT(box.max().y, screen::size().y * 0.85f);
    for (const Text* label : menu.object().getAllInChildren<Text>()) {
      const Rect bounds = label->rect().screenBounds();
      EXPECT_TRUE(box.contains(bounds.min()) && box.contains(bounds.max()));
    }
  }
}

TEST_F(Dialog, MusicFollowsThePreferenceAtOnce) {
  const auto playsTheme = testing::Contains("Audio/Music/Vorov");
  preferences::setInt("Music", 0);
  startDate();
  EXPECT_THAT(audio::playing(), testing::Not(playsTheme));
  // With the music off nothing may sound, yet the snapshot still names the track, and turning the
  // preference on must start it within two steps.
  EXPECT_EQ(MainGameController::Instance()->snapshot()->currentMusicPlaying, "Vorov");
  for (const int on : {1, 2}) {
    preferences::setInt("Music", on);
    game.step(2);
    EXPECT_THAT(audio::playing(), playsTheme) << on;
  }
}

TEST_F(Dialog, AFixedBoxPagesWithoutLosingALetter) {
  game.run("scene DialogWorkshop");
  const Text& page = *findObject("Page")->get<Text>();
  const std::string whole = page.text;
  std::string read;
  // Collects what fits on each page before Return turns it. The length test ends the loop if
  // paging repeats text and never reaches the choice, and the comparison below then fails.
  while (!MenuBox::offersChoice() && read.size() <= whole.size()) {
    read += page.text.substr(0, page.fittingCharacters());
    game.run("key Return \n wait 0.2");
  }
  EXPECT_EQ(read, whole);
  EXPECT_EQ(MenuBox::active()->name(), "NarrowMenu");
  game.run("read last by key until block DONE within 5");
}

TEST_F(Dialog, ALimitedLineAndAVisitedOptionDropOut) {
  game.run("scene DialogWorkshop");
  game.run("read first until choices");
  EXPECT_EQ(MenuBox::active()->DisplayedOptionsCount(), 3);
  // The number is how many lines follow the click. "Read it again." speaks two lines twice and one
  // the third time, when the limited line is used up. "Turn it over." drops out once visited,
  // which takes the menu from three options to two for good.
  const std::pair<const char*, int> rounds[] = {
      {"Turn it over.", 2}, {"Read it again.", 2}, {"Read it again.", 2}, {"Read it again.", 1}};
  for (const auto& [option, spoken] : rounds) {
    lines = 0;
    game.run(fmt::format("wait 0.5 \n click \"{}\" \n wait 0.1 \n read first until choices", option));
    EXPECT_EQ(lines, spoken);
    EXPECT_EQ(MenuBox::active()->DisplayedOptionsCount(), 2);
  }
}

TEST_F(Dialog, TheClickModeSaysWhichPressTurnsALine) {
  const std::pair<const char*, int> cases[] = {{"Disabled", 0}, {"ClickOnDialog", 1}, {"ClickAnywhere", 1}};
  for (const auto& [mode, turned] : cases) {
    startDate();
    game.run(fmt::format("until text \"my good shirt.\" \n set SayInput.clickMode {}", mode));
    // The object is switched off for ClickAnywhere alone, so in that mode the click has to turn
    // the line without it. Wrapping one side in std::string compares the letters and not the
    // pointers.
    findObject("Anywhere")->setActive(mode != std::string("ClickAnywhere"));
    lines = 0;
    game.run("click 0.5 0.5 \n wait 2");
    EXPECT_EQ(lines, turned) << mode;
  }
}

}  // namespace
}  // namespace mt
