/*
 * Tests what the minigames share around their play: the rank screen, the control hint and the
 * banner. Most tests load the frame alone through loadFrame and drive it by input or direct calls.
 * Two others walk through all scenes, so a new game's ranks and hints are checked without a change
 * here; their minimum counts make them fail if the walk finds too little.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "minigames/frame/ControlHint.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "support/MinigameBot.h"

namespace mt {
namespace {

// The frame without a game. Any story has the shared variables.
MiniScoreScreen& loadFrame(MinigameBot& bot) {
  scenes::loadText(R"(
- use: minigame/Frame
  set:
    Flowchart.StoryFlowchart.script: Shared
    Hint.ControlHint.words: {any: "{$Press} to throw", touch: Flick it}
    Hud.children: [{use: minigame/Banner}]
)");
  bot.wait(0.5f);
  return bot.the<MiniScoreScreen>();
}

// Rank 4 is the S, so the roll may show D to A but not S before it lands. The set sorts its
// letters, so the expected order is alphabetical and says nothing of the order in which they were
// shown.
TEST(RankScreen, RollsOnWhateverIsPressedAndKeepsTheBestRankAndTheCheerForTheLanding) {
  MinigameBot bot(Device::Keys);
  MiniScoreScreen& screen = loadFrame(bot);
  EXPECT_FALSE(bot.holds("text Rank"));

  const float start = time::now();
  screen.BeginScoreScreen(4);
  std::set<std::string> rolled;
  while (!screen.Ended) {
    rolled.insert(screen.shownRank().RankLetter);
    EXPECT_FALSE(findObject("Encouragement"));
    // Pressing stops at 3.8 seconds, ahead of the earliest landing that the test accepts, 3.98, so
    // no press can reach the landed rank and close it.
    time::now() - start < 3.8f ? bot.press() : bot.step();
  }
  EXPECT_THAT(rolled, testing::ElementsAre("A", "B", "C", "D"));
  EXPECT_NEAR(time::now() - start, 4.25f, 0.27f);
  EXPECT_TRUE(bot.holds("text \"Built to last!\""));

  // Looks just before and just after 4 seconds from the landing, when the screen closes by itself.
  bot.wait(3.9f);
  EXPECT_TRUE(screen.showing());
  bot.wait(0.2f);
  EXPECT_FALSE(bot.holds("text Rank"));
}

// Ranks count from 0 at the worst: -1 is held to the first entry, 9 to the last, and 2 is the
// third, B.
TEST(RankScreen, HoldsRanksToTheListAndRunsEachCallbackOnce) {
  MinigameBot bot(Device::Touch);
  MiniScoreScreen& screen = loadFrame(bot);
  std::vector<int> closed;
  for (const auto& [rank, letter] : {std::pair{-1, "D"}, {2, "B"}, {9, "S"}}) {
    screen.BeginScoreScreen(rank, [&closed, rank] { closed.push_back(rank); });
    EXPECT_EQ(bot.readRank().letter, letter);
    EXPECT_FALSE(screen.showing());
  }
  // Longer than the 4 seconds after which a rank closes by itself, so a callback that ran a second
  // time would show up in the list.
  bot.wait(5);
  EXPECT_THAT(closed, testing::ElementsAre(-1, 2, 9));
}

// The roll climbs the list, so a letter out of order flashes a rank that the game cannot give.
TEST(RankScreen, EveryGamesListRunsWorstToBest) {
  // Letters sort by their place in this string. "DCBAS" stays as it is, while "DBCAS" sorts to
  // "DCBAS" and fails. A list may skip letters, but one that is not in the string fails the second
  // check.
  constexpr std::string_view worstToBest = "FEDCBAS";
  Driver game({.scene = "Blank"});
  int lists = 0;
  for (const std::string& scene : scenes::names()) {
    scenes::check(scene, [&](const std::vector<Object*>& roots) {
      for (const Object* root : roots) {
        for (const MiniScoreScreen* screen :
             root->getAllInChildren<MiniScoreScreen>(Search::IncludeInactive)) {
          ++lists;
          std::string letters;
          for (const MiniScoreScreen::Scores& rank : screen->ScoreList) letters += rank.RankLetter;
          std::string sorted = letters;
          std::ranges::sort(sorted, {}, [&](char letter) { return worstToBest.find(letter); });
          EXPECT_EQ(letters, sorted) << scene;
          EXPECT_EQ(letters.find_first_not_of(worstToBest), std::string::npos) << scene;
        }
      }
    });
  }
  EXPECT_GE(lists, 10);
}

// No device is chosen after the start: each input alone must switch the words. Only touch has
// words of its own, so the other three share one text and differ in what replaces {$Press}.
TEST(ControlHint, FollowsTheDeviceAndGivesWayToTheRank) {
  MinigameBot bot(Device::Touch);
  MiniScoreScreen& screen = loadFrame(bot);
  bot.run(R"(expect text "Flick it"
             click 0.5 0.5
             until text "Click to throw" within 0.1
             key Space
             until text "Press Space to throw" within 0.1
             pad a
             until text "Press A to throw" within 0.1)");
  screen.BeginScoreScreen(0);
  bot.until("not text \"to throw\"", 0.5f);
}

// Every game's hints, worded for each device, stand whole inside the narrowest screens that we lay out for.
TEST(ControlHint, EveryGamesWordsForEachDeviceFitTheScreen) {
  Driver game({.scene = "Blank"});
  int hints = 0;
  for (const std::string& scene : scenes::names()) {
    bool hinted = false;
    scenes::check(scene, [&](const std::vector<Object*>& roots) {
      for (const Object* root : roots)
        hinted |= !root->getAllInChildren<ControlHint>(Search::IncludeInactive).empty();
    });
    // The first look only finds out whether the scene has a hint, so scenes without one are never
    // run.
    if (!hinted) continue;
    game.run("scene " + scene);
    for (const char* shape :
         {"resize 1024x768 \n cutout 0 0 0 0", "resize 2400x1080 \n cutout 130 40 130 0"}) {
      game.run(shape);
      for (ControlHint* hint : findAll<ControlHint>(Search::IncludeInactive)) {
        // A hint may lie under hidden parents at this point, so the whole chain is switched on
        // before it is measured.
        for (Object* shown = &hint->object(); shown; shown = shown->parent()) shown->setActive(true);
        const DeviceTexts& words = hint->words;
        for (const std::string* text : {&words.touch, &words.mouse, &words.keys, &words.pad}) {
          // Words left empty for a device fall back to the common ones. {$Press}, 8 characters, is
          // filled with the long "Press Space" for each device, so the shorter wordings fit as
          // well.
          std::string line = text->empty() ? words.any : *text;
          if (const auto press = line.find("{$Press}"); press != std::string::npos)
            line.replace(press, 8, "Press Space");
          SCOPED_TRACE(fmt::format("{}, {}: {}", scene, shape, line));
          ++hints;
          hint->label->text = line;
          // The text has just been changed and no frame passes before the measuring, so the layout
          // must be brought up to date by hand.
          ui::layOutNow();
          const Rect box = hint->label->rect().screenBounds();
          EXPECT_TRUE(hint->label->fits());
          // The part inside the safe area must be as wide as the whole box, give or take 1, so
          // nothing sticks out at the left or right.
          EXPECT_NEAR(box.intersection(screen::safeArea()).width, box.width, 1);
        }
      }
    }
  }
  // Each hint counts 8 times, for four devices on two shapes, so 80 stands for ten hints.
  EXPECT_GE(hints, 80);
}

// The second show starts at 0.8 and should last until 1.8. At 1.6 the first one's second is long
// over, so if its timer still ran, the banner would be gone by then.
TEST(MinigameBanner, ASecondShowHasItsFullTime) {
  MinigameBot bot(Device::Mouse);
  loadFrame(bot);
  bot.run(R"(call MinigameBanner.Show Ready 1
             wait 0.8
             call MinigameBanner.Show Throw 1
             wait 0.8
             expect text Throw
             until not text Throw within 0.3)");
}

// The 10 seconds outlast the usual 4 after which a landed rank closes, and the key press must not
// close it either.
TEST(RankScreen, AStaticOneShowsFromTheStartAndNeverCloses) {
  MinigameBot bot(Device::Keys);
  scenes::loadText(R"(
- use: minigame/Frame
  set: {Flowchart.StoryFlowchart.script: Shared, RankScreen.MiniScoreScreen.StaticScoreDislay: true}
)");
  bot.run("wait 1 \n expect text Rank \n call MiniScoreScreen.BeginScoreScreen 2 \n wait 10 \n key Space");
  EXPECT_TRUE(bot.holds("text Rank"));
  EXPECT_FALSE(bot.the<MiniScoreScreen>().Ended);
}

}  // namespace
}  // namespace mt
