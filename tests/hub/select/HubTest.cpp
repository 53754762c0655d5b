/*
 * Plays the hub scene from the outside, with scripts of clicks, taps, keys and pad buttons. Most
 * tests start a run through arriveAfter, which records finished dates and then loads the scene, so
 * that the list of dates decides which later ones are open. The scripts then open a profile,
 * choose a date or a message, and check the texts, locks and scene that follow. The feed test
 * stands apart from the fixture, because it needs a game with its own copy of the content.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "hub/feed/RizOdazPost.h"
#include "hub/messenger/ChatHead.h"
#include "hub/messenger/SideQuestManager.h"
#include "playtest/Driver.h"
#include "playtest/TemporaryFolder.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"
#include "state/records/GameState.h"
#include "state/saving/LoadGameList.h"

namespace mt {
namespace {

class Hub : public testing::Test {
 protected:
  static MainGameController& controller() { return *MainGameController::Instance(); }

  // Starts a new run on each call, so a loop can call it again after its last script has left the
  // hub. The dates are ended before the scene loads, because the hub must find them on arrival.
  void arriveAfter(std::initializer_list<const char*> dates) {
    currentRun::start("Pat", "Lumley", Ririrod::DefaultDad());
    for (const char* scene : dates) currentRun::dates().EndDate(DateInfo::forScene(scene));
    game.run("scene ShittyLevelSelect \n wait 1");
  }
  // Counts objects by exact name over the whole game, so a count is meaningful only while one
  // profile is open.
  static int shown(std::string_view name) {
    return int(std::ranges::count(allObjects(), name, &Object::name));
  }

  Driver game{{.scene = "Blank"}};
};

TEST_F(Hub, EveryDeviceOpensAProfileBacksOutAndStartsTheNextDate) {
  // One script each for mouse, touch, keys and pad. The mouse script presses three dates in a row:
  // Date3 is still shut, Date2 starts, and the late press on Date1 must not change that. All four
  // therefore end in VudivDate2.
  const char* scripts[] = {
      "click Thumbs/Vudiv \n wait 1 \n click Back \n wait 1 \n click Thumbs/Vudiv \n wait 1 \n"
      "click \"Choose a date\" \n wait 1 \n click Date3 \n click Date2 \n click Date1",
      "tap Thumbs/Vudiv \n wait 1 \n tap Back \n wait 1 \n tap Thumbs/Vudiv \n wait 1 \n"
      "tap \"Choose a date\" \n wait 1 \n tap Date2",
      "key Up \n wait 0.5 \n key Right \n key Return \n wait 1 \n key Escape \n wait 1 \n key Return \n wait "
      "1 \n"
      "key Return \n wait 1 \n key Return",
      "pad dpright \n pad a \n wait 1 \n pad b \n wait 1 \n pad a \n wait 1 \n pad a \n wait 1 \n pad a",
  };
  for (const char* script : scripts) {
    arriveAfter({"VudivDate1"});
    game.run(script);
    game.run("until scene VudivDate2 within 5");
  }
}

TEST_F(Hub, AShutDateShowsItsLockAndAPressOnItSaysWhatOpensIt) {
  struct Case {
    const char* press;
    float textSize;
    const char* had;  // the date before, if any
    const char* dad;
    const char* note;
  };
  // With date 1 done, only date 3 is shut and its note names date 2. With nothing done, date 3
  // waits for both dates before it, and the note names the two.
  const Case cases[] = {
      {"click", 0, "ZazeveDate1", "Zazeve", "Locked: finish date 2 first."},
      {"tap", 2, "ZazeveDate1", "Zazeve", "Locked: finish date 2 first."},
      {"click", 2, nullptr, "Voz", "Locked: finish dates 1 and 2 first."},
  };
  for (const Case& shut : cases) {
    SCOPED_TRACE(shut.note);
    preferences::setFloat("TextSize", shut.textSize);
    // The game starts again after the preference is written, so that the hub is built with the new
    // text size.
    game.restart();
    shut.had ? arriveAfter({shut.had}) : arriveAfter({});
    game.run(fmt::format("{} Thumbs/{} \n wait 1 \n {} \"Choose a date\" \n wait 1", shut.press, shut.dad,
                         shut.press));
    // Date 2 has a lock just when no earlier date is recorded. Date 3 has one in all three cases.
    EXPECT_EQ(bool(findObject("Date2/Lock")), !shut.had);
    EXPECT_TRUE(findObject("Date3/Lock"));
    game.run(
        fmt::format("expect not text Locked \n {} Date3 \n wait 0.2 \n expect text \"{}\" \n "
                    "expect scene ShittyLevelSelect \n expect not overflow",
                    shut.press, shut.note));
  }
  // Keys cannot land on a shut date: a step towards one says why.
  for (const char* script :
       {"key Up \n wait 0.5 \n key Right \n key Return \n wait 1 \n key Return \n wait 1 \n"
        "key Left \n key Right \n expect not text Locked \n key Right",
        "pad dpright \n pad a \n wait 1 \n pad a \n wait 1 \n pad dpright"}) {
    // Left and Right first move between the two open dates and bring no note. The last step
    // towards Date3 brings it, and the selection must still be on Date2 afterwards.
    arriveAfter({"VudivDate1"});
    game.run(script);
    game.run(
        "wait 0.2 \n expect text \"Locked: finish date 2 first.\" \n expect Button@Date2.selected == true");
  }
  // The note goes with the window, and an open date still starts.
  game.run("click \"Not now\" \n wait 1 \n click \"Choose a date\" \n wait 1 \n expect not text Locked");
  // Date 1 is already finished in this run, so this also shows that a finished date can be played
  // again.
  game.run("click Date1 \n until scene VudivDate1 within 5");
}

TEST_F(Hub, TheMessengerButtonOpensTheNewestChatOrSaysThatNoneHasCome) {
  for (const char* press : {"click", "tap"}) {
    arriveAfter({"VorovDate1"});
    // The first press comes before any chat has arrived, so it must give the notice and open
    // nothing. The later wait of 3 lets the notice go and the chats come in.
    game.run(fmt::format("{} Inbox \n wait 0.2 \n expect text \"No messages yet\"", press));
    EXPECT_FALSE(SideQuestManager::chatIsOpen());
    game.run("wait 3 \n expect not text \"No messages yet\"");
    // An ASSERT, because the next line takes the front of this list and an empty one has none.
    ASSERT_EQ(findAll<ChatHead>().size(), 2u);
    const std::string newest = findAll<ChatHead>().front()->questData.speaker;  // the tutorial comes last
    game.run(fmt::format("{} Inbox \n wait 1", press));
    EXPECT_TRUE(SideQuestManager::chatIsOpen());
    EXPECT_EQ(findObject("ChatTitle")->get<Text>()->text, newest);
    game.run("click CloseChat \n wait 1");
    EXPECT_FALSE(SideQuestManager::chatIsOpen());
  }
}

TEST_F(Hub, ArrivingSavesAndAProfileShowsItsDadAndHisHearts) {
  arriveAfter({"VozDate1", "VozDate2"});
  EXPECT_TRUE(std::filesystem::exists(Utils::SAVE_ROOT_PATH() + "/SingleSave.dad"));
  game.run("click Thumbs/Voz \n wait 1 \n expect text \"Voz Diziz\" \n expect text \"A lie-in\"");
  EXPECT_EQ(shown("Heart"), 2);
  EXPECT_EQ(shown("Sparks"), 0);

  // One Escape closes the chapters and a second the profile under them; their buttons must then do nothing.
  game.run("click Message \n wait 1 \n key Escape \n wait 1 \n expect text \"Voz Diziz\"");
  // Calls the chapter's handler directly, since its button can no longer be clicked. The wait
  // gives a wrongly started date time to show itself as a change of scene.
  game.run("key Escape \n call ShittyLevelSelectController.MessageDadChapter 1 \n wait 3");
  game.run("expect scene ShittyLevelSelect \n expect SaveMenuController.saveMenuActive == false");
}

TEST_F(Hub, AFullShelfOfSavesBarsANewDateButNotAReplay) {
  arriveAfter({"ZovuDate1"});
  // All 21 entries point to one GameState; the test needs the shelf to be full, not the saves to
  // differ. Date 2 would be new and is refused, while date 1 is a replay and starts.
  LoadGameList::saveFilesList->assign(21, std::make_shared<GameState>());
  game.run(R"(click Thumbs/Zovu
              wait 1
              click Message
              wait 1
              click Date2
              until text "The shelf is full" within 1
              wait 1
              click OK
              wait 1
              click Date1
              until scene ZovuDate1 within 5)");
}

TEST_F(Hub, WithManySavesTheMessageStartsTheDateAtOnce) {
  *MainGameController::savingMode = MainGameController::SavingMode::MULTIPLE;
  // The mode is set before the hub loads. Message then leads straight to the date after the
  // finished one, with no chapter to choose and no shelf to ask about.
  arriveAfter({"VorovDate1"});
  game.run("click Thumbs/Vorov \n wait 1 \n click Message \n until scene VorovDate2 within 5");
}

TEST_F(Hub, EveryPageAndProfileFitsAtEveryTextSize) {
  for (const float size : {0.f, 1.f, 2.f}) {
    preferences::setFloat("TextSize", size);
    game.restart();
    arriveAfter({});
    game.run(R"(expect not overflow
                click Events
                expect text "Lake Days"
                expect not text "Bin day is"
                click Games
                expect not overflow)");
    // Each pass ends with Back, so that the next dad's thumb can be clicked.
    for (const char* dad : Utils::DAD_NAMES) {
      game.run(fmt::format("click Thumbs/{} \n wait 1 \n expect not overflow \n click Back \n wait 1", dad));
    }
  }
}

TEST_F(Hub, TrendingTopicsComeAndGoButNeverStandTwice) {
  arriveAfter({});
  std::set<std::string> topics;
  // Thirty waits of 3 cover 90 seconds. A set of three texts with size 3 means that no two slots
  // agree, and the ten topics in all prove that the slots really change.
  for (int change = 0; change < 30; ++change) {
    game.wait(3);
    std::set<std::string> shown;
    for (const char* slot : {"First", "Second", "Third"}) shown.insert(findObject(slot)->get<Text>()->text);
    EXPECT_EQ(shown.size(), 3u);
    topics.insert(shown.begin(), shown.end());
  }
  EXPECT_GE(topics.size(), 10u);
}

TEST(Feed, SamplePostsShowWhateverTheFileHolds) {
  namespace fs = std::filesystem;
  // Declared before the games that read it, so the folder outlives each of them. Working on a copy
  // keeps the changes to feed.xml out of the source content.
  const TemporaryFolder copy;
  fs::copy(SOURCE_CONTENT_DIR, copy.path(), fs::copy_options::recursive);
  // Five posts are there whatever the file holds, and each readable post element adds one, however
  // deeply it is nested: two make 7, one makes 6. A torn or missing file adds none.
  const std::pair<const char*, std::size_t> cases[] = {
      {"<?mood good?><a><b><post by='One'>Hi</post></b><post image='../none'/></a>", 7},
      {"<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><post>&x;</post>", 6},
      {"<posts><post>torn", 5},
      {nullptr, 5},  // no file at all
  };
  for (const auto& [xml, posts] : cases) {
    if (xml)
      copy.write("text/XML/feed.xml", xml);
    else
      fs::remove(fs::path(copy.path()) / "text/XML/feed.xml");
    Driver game({.scene = "Blank", .contentDir = copy.path()});
    // Just the torn and the missing file, the two cases that end at 5 posts, get this allowance.
    if (posts == 5) game.allow("feed");
    game.run("scene ShittyLevelSelect \n expect not text \"root:\"");
    EXPECT_EQ(findAll<RizOdazPost>().size(), posts);
    // Both pieces of markup must turn up in the log for the first case, the one with 7 posts, and
    // not together for the others.
    EXPECT_EQ(game.logged("<?mood good?>") && game.logged("END</b>"), posts == 7);
  }
}

}  // namespace
}  // namespace mt
