/*
 * Plays the hub's messenger with bots for each kind of device: chat heads arrive, a chat is opened
 * and read to its end, and its button may lead on to a scene. Heads depend on the dates in the
 * run, so cases either play a date or fill in the history with earnEveryQuest() before the
 * messenger loads. Heads also take time to slide in, so most cases wait for them before opening a
 * chat. Other cases check focus, fit on the screen, odd names and damaged chat data.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "hub/messenger/ChatHead.h"
#include "hub/messenger/RizOdazChatInkParser.h"
#include "hub/messenger/SideQuestManager.h"
#include "hub/messenger/SpeakerGroup.h"
#include "shell/settings/PlayerPrefResizer.h"
#include "state/Run.h"
#include "state/records/DateHistory.h"
#include "state/records/Ririrod.h"
#include "support/bots/MessengerBot.h"
#include "support/bots/RaceBot.h"

namespace mt {
namespace {

// Gives four dads two blank dates each without playing them. That earns eight chats, which with
// the tutorial make the nine heads expected further down.
void earnEveryQuest() {
  for (const char* dad : {"Vorov", "Vudiv", "Zovu", "Voz"}) {
    currentRun::dates().DadDateMap[dad] = {std::make_shared<DateInfo>(), std::make_shared<DateInfo>()};
  }
}

// Loads the messenger without the rest of the hub. The overrides are pasted into a YAML map, so
// they must be written as its entries. A wait shorter than the default shows the heads before they
// have arrived.
void loadMessenger(Driver& game, const std::string& overrides = "", float wait = untilAllHaveArrived) {
  scenes::loadText("- {use: ui/Canvas, children: [{use: hub/Messenger, set: {" + overrides +
                   "}}]}\n- use: story/SaveMenu");
  game.wait(wait);
  // Keys and controllers need a place to start from.
  ui::select(findObject("Inbox"));
}

// True only if the whole rectangle is on the screen; touching the edge is allowed.
bool isOnScreen(const Object& object) {
  const Rect bounds = UiRect::of(object)->screenBounds();
  return bounds.x >= 0 && bounds.y >= 0 && bounds.max().x <= screen::size().x &&
         bounds.max().y <= screen::size().y;
}

TEST(Messenger, TheTutorialIsReadByEveryDeviceAndThenStandsReadAtOnce) {
  for (const Device device : everyDevice) {
    SCOPED_TRACE(device);
    MinigameBot bot(device);
    // Stops while the head exists but is still outside the screen; 1.5 more brings it in.
    loadMessenger(bot, "", 2.9f);
    ASSERT_EQ(findAll<ChatHead>().size(), 1u);
    ChatHead& head = headOf("Tutorial");
    EXPECT_FALSE(isOnScreen(head.object()));
    bot.wait(1.5f);
    openChat(bot, head);
    // Opening a chat does not mark it as read; only reaching its end does.
    EXPECT_TRUE(head.notification->active());
    readToTheEnd(bot, head);
    EXPECT_TRUE(bot.holds("text \"a good spanner\""));
    EXPECT_FALSE(head.notification->active());

    // Escape and Start also open the pause menu, but not with the press that closes a chat.
    bot.points()             ? bot.choose(*findObject("CloseChat"))
    : device == Device::Keys ? bot.key("Escape")
                             : bot.pad("start");
    bot.wait(1);
    EXPECT_FALSE(SideQuestManager::chatIsOpen());
    // A pause menu opened by the same press would have stopped the time.
    EXPECT_EQ(time::scale(), 1);
    // Keys and controllers go on from the head they came from; a pointer needs no focus.
    EXPECT_TRUE(bot.points() || head.chatHeadButton->isSelected());

    // Almost no wait this time: a chat that was read stands there at once, and opening it shows
    // all of its lines without sending any.
    loadMessenger(bot, "", 0.1f);
    EXPECT_FALSE(headOf("Tutorial").notification->active());
    openChat(bot, headOf("Tutorial"));
    bot.run("expect text \"lost a bat\" \n expect text \"Conversation Ended\"");
  }
}

TEST(Messenger, ADateEarnsAChatThatLeadsToItsSceneAndBackByEveryDevice) {
  for (const Device device : everyDevice) {
    SCOPED_TRACE(device);
    MinigameBot bot(device);
    const auto readOnToTheHub = [&] {
      bot.readUntil([&] { return bot.holds("scene ShittyLevelSelect"); }, 900);
      bot.wait(untilAllHaveArrived);
    };
    // A fresh run for each device, so the date played below is the only one in it.
    currentRun::start("Pat", "Lumley", Ririrod::DefaultDad());
    bot.run("scene RevoviDate1");
    bot.readUntil([&] { return bot.holds("text \"TO CONTINUE\""); }, 900);
    bot.press();
    readOnToTheHub();
    ASSERT_EQ(findAll<ChatHead>().size(), 2u);

    ChatHead& head = *findAll<ChatHead>().front();
    // A copy, because the quest is still needed after the scene with this head has gone.
    const SideQuest quest = head.questData;
    openChat(bot, head);
    readToTheEnd(bot, head);
    // A pointer has to aim at the button, while the other devices find it already selected.
    bot.points() ? bot.choose(head.rizodazChatWindow->actionButton->object()) : bot.press();
    bot.until("scene " + quest.sceneToLoad, 5);
    readOnToTheHub();

    openChat(bot, headOf(quest.inkJSONAsset));
    EXPECT_FALSE(headOf(quest.inkJSONAsset).notification->active());
    // The quest has been played, so its chat no longer offers the button, and the tutorial beside
    // it is still unread.
    EXPECT_FALSE(findObject("Action"));
    EXPECT_TRUE(headOf("Tutorial").notification->active());
  }
}

TEST(Messenger, TheFunRunsChatLeadsRoundTheLakeAndBack) {
  MinigameBot bot(Device::Touch);
  // The date history is filled in before the hub loads, so the fun run's chat is among the heads.
  earnEveryQuest();
  bot.run("scene ShittyLevelSelect");
  bot.wait(untilAllHaveArrived);
  openChat(bot, headOf("FunRun"));
  readToTheEnd(bot, headOf("FunRun"));
  bot.tap("Join the fun run");
  bot.until("scene VudivRunning", 5);
  playRace(bot);
  EXPECT_TRUE(bot.readRank().top);
  bot.readUntil([&] { return bot.holds("scene ShittyLevelSelect"); });
}

TEST(Messenger, KeysTakeOverTheHubAfterTheMouseHasClosedAChat) {
  // Four cases: either way of closing, with and without a profile open beneath the chat.
  for (const bool overAProfile : {false, true}) {
    for (const char* closer : {"CloseChat", "0.08 0.5"}) {  // its button, or the shade beside the window
      SCOPED_TRACE(fmt::format("{}{}", closer, overAProfile ? " over a profile" : ""));
      MinigameBot bot(Device::Mouse);
      bot.run("scene ShittyLevelSelect \n wait 5");
      if (overAProfile) bot.run("click Thumbs/Voz \n wait 1 \n expect text \"Choose a date\"");
      openChat(bot, headOf("Tutorial"));
      bot.run(fmt::format("click {} \n wait 1 \n key Right \n wait 1", closer));
      ASSERT_TRUE(ui::selected());
      const Selectable& control = *ui::selected()->get<Selectable>();
      // The key must land on something that can be reached and is not covered, and not in the chat
      // that has just closed.
      EXPECT_TRUE(control.isFoundByKeys() && !ui::isCovered(control.rect())) << ui::selected()->path();
      EXPECT_FALSE(ui::selected()->getInParents<RizOdazChatInkParser>()) << ui::selected()->path();
    }
  }
}

TEST(Messenger, NineHeadsAndAGroupChatAreWholeOnEveryScreenAtEveryTextSize) {
  using Scale = PlayerPrefResizer::SizeScale;
  // The screens differ in shape and each has its own text size.
  for (const auto& [size, scale] :
       {std::pair{"1024x768", Scale::LARGE}, {"1280x720", Scale::MEDIUM}, {"1600x720", Scale::XTRA}}) {
    SCOPED_TRACE(size);
    MinigameBot bot(Device::Touch);
    bot.run(std::string("resize ") + size);
    PlayerPrefResizer::SetSizeScale(scale);
    earnEveryQuest();
    loadMessenger(bot);
    ASSERT_EQ(findAll<ChatHead>().size(), 9u);
    for (const ChatHead* head : findAll<ChatHead>()) EXPECT_TRUE(isOnScreen(head->object()));

    ChatHead& head = headOf("QuizNight");
    openChat(bot, head);
    readToTheEnd(bot, head);
    EXPECT_TRUE(isOnScreen(head.rizodazChatWindow->object()));
    bot.run("expect text \"Eat lightly\" \n expect text \"Make up the team\"");
    // Counted from the top of the chat, one group for each change of speaker.
    const auto groups = head.object().getAllInChildren<SpeakerGroup>();
    EXPECT_EQ(groups[1]->senderIcon->sprite->name, "Image/Avatars/Viz");
    EXPECT_FALSE(groups[6]->senderIcon->object().active());  // the player's
  }
}

TEST(Messenger, ShowsAnyNameAsItWasTyped) {
  MinigameBot bot(Device::Mouse);
  for (const std::string& name :
       {std::string(), std::string(200, 'W'), std::string("たろう"), std::string("<b>{$x}::../&lt;")}) {
    // Set directly in the run, which lets in names the creator would shorten, such as one of 200
    // letters.
    currentRun::playerName() = name;
    loadMessenger(bot);
    openChat(bot, headOf("Tutorial"));
    bot.run("click Send \n wait 0.5");
    for (const Text* label : findAll<Text>()) EXPECT_TRUE(isOnScreen(label->object()));
    // The name must appear character for character, with its tags and colons neither interpreted
    // nor taken for a speaker. For the empty name this leaves just " (Dad)".
    EXPECT_THAT(visibleTexts(), testing::Contains(testing::EndsWith(name + " (Dad)")));
  }
}

TEST(Messenger, ABrokenChatIsLoggedAndEndsAndALineNeedsNoSpeaker) {
  namespace fs = std::filesystem;
  // Works on a copy of the content, so the damaged chats never touch the source; a copy left by an
  // earlier run is removed first.
  const fs::path content = fs::current_path() / "messenger-content";
  fs::remove_all(content);
  fs::copy(SOURCE_CONTENT_DIR, content, fs::copy_options::recursive);
  // Cut off in the middle of the object. Both files are closed at the end of their statements,
  // before the driver loads the content.
  std::ofstream(content / "chats/FunRun.json") << "{\"inkVersion\": 2";
  // Valid JSON with two lines that name no speaker and one by YOU. The pop at the end finds
  // nothing to take, which is the missing value logged below.
  std::ofstream(content / "chats/Tutorial.json")
      << R"({"inkVersion": 21, "root": ["^Nobody", "\n", "^YOU:: Me", "\n", "^More", "\n", "pop", null]})";

  Driver game({.scene = "", .contentDir = content});
  game.allow("content/chats/");
  earnEveryQuest();
  loadMessenger(game);
  EXPECT_TRUE(game.logged("FunRun.json:1: not a compiled ink story"));
  game.click(headOf("FunRun").object());
  // A chat that cannot be read still ends properly and keeps its button, so the quest is not lost.
  game.run(
      "wait 1 \n expect text \"Conversation Ended\" \n expect text \"Join the fun run\" \n key Escape \n "
      "wait 1");

  game.click(headOf("Tutorial").object());
  game.run("wait 1 \n expect text Nobody \n click Send \n click Send \n click Send \n expect text Ended");
  EXPECT_TRUE(game.logged("Tutorial.json:1: a value is missing"));
  // Three lines but two groups, since a line without a speaker joins the group before it.
  EXPECT_EQ(headOf("Tutorial").object().getAllInChildren<SpeakerGroup>().size(), 2u);
  fs::remove_all(content);
}

}  // namespace
}  // namespace mt
