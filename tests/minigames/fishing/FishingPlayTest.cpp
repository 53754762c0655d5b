/*
 * Plays the fishing game in its real scenes, entered from the story or the menu, and reads the
 * results from the running game. Angler waits until the game takes a move, and can then lay out
 * the board so that a swap has a known outcome. VudivDate1 leads to a ranked game; VudivDate3
 * leads to the shallows, which end without a rank.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/Renderer.h"
#include "minigames/fishing/Fishing3.h"
#include "narrative/StoryFlowchart.h"
#include "support/bots/FishingBot.h"

namespace mt {
namespace {

constexpr int side = 7;
// One past the ordinary kinds 0 to 4, so it also serves as the number of kinds when stock lays its
// stripes, which therefore never hold a trout.
constexpr int trout = 5;

// A player who can also arrange the board.
struct Angler : MinigameBot {
  using MinigameBot::MinigameBot;

  Fishing3& begin() {
    enterFromStory("Fishing", "VudivDate1");
    readDialog();
    return ready();
  }
  // Call this again after a move as well: it waits until the board has settled and the next move
  // is open.
  Fishing3& ready() {
    until("Fishing3.awaitsMove == true", 10);
    step(2);
    return game();
  }
  Fishing3& game() const { return the<Fishing3>(); }
  // Goes through the game's camera, so a tap lands on the fish whatever the size of the screen.
  Vec2 spot(FishCell cell) const {
    return game().Camera->worldToScreen(game().box(cell).transform().position());
  }

  // Diagonal stripes, with some cells overwritten: no swap of two striped fish catches anything.
  void stock(const std::vector<std::pair<FishCell, int>>& planted = {}) const {
    // Neighbours differ by 1 along a row and by 2 up a column, so row 0 reads 0 1 2 3 4 0 1 and
    // row 1 starts with 2. The planted cells come afterwards, or the stripes would overwrite them.
    for (const auto& fish : game().board().fish())
      fish->FishType = (fish->TargetX + 2 * fish->TargetY) % trout;
    for (const auto& [cell, kind] : planted) game().board().at(cell).FishType = kind;
  }
};

class FishingOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, FishingOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(FishingOn, GoodMovesAtAHumanPaceEarnTheTopRankAndTheDateGoesOn) {
  Angler bot(GetParam());
  bot.enterFromStory("Fishing", "VudivDate1");
  playFishing(bot);
  EXPECT_TRUE(bot.readRank().top) << bot.game()._score;
  bot.returnToStory("VudivDate1");
}

// The board is not stocked here, so the test relies on this date dealing a run of three for
// exactly this swap: 3 fish at 10 points. Once the story's block has run, the whole board has
// turned to trout.
TEST_P(FishingOn, TheShallowsEndWithTheFirstCatchAndNoRank) {
  Angler bot(GetParam());
  bot.enterFromStory("Fishing", "VudivDate3");
  bot.readDialog();
  const Fishing3& game = bot.ready();
  swapFish(bot, {{3, 2}, {3, 3}});
  bot.until("block QUITEASY", 1.5f);
  EXPECT_EQ(game._score, 30);
  bot.wait(1);
  for (const auto& fish : game.board().fish()) EXPECT_EQ(fish->FishType, trout);
  EXPECT_FALSE(bot.ranked());
  bot.returnToStory("VudivDate3");
}

// A trout takes the whole line along which it is swapped, and a line is 7 fish at 10 points, hence
// the 70.
TEST(Fishing, ATroutsLineEndsTheShallowsAsWell) {
  Angler bot(Device::Keys);
  bot.enterFromStory("Fishing", "VudivDate3");
  playFishing(bot);
  EXPECT_GE(bot.game()._score, 70);
  bot.returnToStory("VudivDate3");
}

// Nothing is swapped, so only the clock can bring the block, and it must do so within 95 seconds.
TEST(Fishing, TheShallowsEndByTheClockToo) {
  Angler bot(Device::Pad);
  bot.enterFromStory("Fishing", "VudivDate3");
  bot.readDialog();
  bot.until("block QUITEASY", 95);
  EXPECT_FALSE(bot.ranked());
  bot.returnToStory("VudivDate3");
}

// The early pick comes while the dialog is still up and must be ignored. Each word of the
// countdown has to follow the last within 1.1 seconds, and readRank then sits out the whole clock.
// With no score the rank is 1, as fishingRank(0) gives.
TEST(Fishing, AnIdleReplayCountsDownRanksLowestAndReturnsToTheMenu) {
  Angler bot(Device::Mouse);
  bot.enterFromMenu("Fishing");
  bot.wait(2);
  pickFish(bot, {3, 5});
  EXPECT_FALSE(bot.game().PickerActive);
  bot.readDialog();
  for (const char* words : {"MATCH!", "THAT!", "FISH!", "1:29"})
    bot.until(fmt::format("text {}", words), 1.1f);
  EXPECT_EQ(cursor::lock(), cursor::Lock::Confined);
  EXPECT_EQ(bot.readRank(100).index, 1);
  EXPECT_FALSE(cursor::image());
  bot.returnToMenu();
}

// A miss is not undone, so the board is stocked again each round to make the same swap a miss
// again. The fourth round expects the first fact, since the three go round. While a fact is up,
// picking must do nothing.
TEST(Fishing, AMissStaysSwappedAndBringsTheNextFact) {
  Angler bot(Device::Mouse);
  const Fishing3& game = bot.begin();
  for (const char* fact : {"GOLDFISH1", "GOLDFISH2", "GOLDFISH3", "GOLDFISH1"}) {
    bot.stock();
    swapFish(bot, {{0, 0}, {1, 0}});
    bot.until(fmt::format("block {}", fact), 1);
    pickFish(bot, {4, 4});
    EXPECT_FALSE(game.PickerActive);
    bot.ready();
    EXPECT_EQ(game.board().at({1, 0}).FishType, 0);
    EXPECT_TRUE(bot.holds("text oldfish"));
    EXPECT_FALSE(bot.holds("overflow"));
  }
  EXPECT_EQ(game._score, 0);
}

TEST(Fishing, FourLeaveATroutAndACascadeScoresDouble) {
  Angler bot(Device::Keys);
  const Fishing3& game = bot.begin();
  // The fish over the left end of the run falls onto two of its kind.
  bot.stock({{{0, 2}, 3},
             {{1, 2}, 3},
             {{2, 2}, 0},
             {{3, 2}, 3},
             {{2, 3}, 3},
             {{4, 2}, 1},
             {{0, 0}, 2},
             {{0, 1}, 2},
             {{0, 3}, 2}});
  // The swap brings a 3 down into row 2, which then starts 3 3 3 3: four fish, 40 points, and a
  // trout where the moved fish landed. The 2 at {0, 3} then falls onto the two below it, and that
  // run of three counts double: 40 + 2 * 30 = 100.
  swapFish(bot, {{2, 3}, {2, 2}});
  bot.until([&] { return game._combo == 1; }, 1);
  EXPECT_EQ(game._score, 40);
  bot.until([&] { return game._combo == 2; }, 3);
  EXPECT_EQ(game._score, 100);
  EXPECT_EQ(game.board().at({2, 2}).FishType, trout);
  EXPECT_EQ(StoryFlowchart::current()->executionCount("TROUT1"), 1);
  bot.until([&] { return game._combo == 0; }, 5);
}

// Seven presses are more than the way to the edge, so the aim must stop at column 0. A held fish
// there shows no arrow to the left, and pressing left keeps it held. Tapping a fish two cells away
// from the held one moves the pick instead of swapping.
TEST(Fishing, APickKeepsToTheBoardAndCanBeDroppedOrMoved) {
  Angler bot(Device::Pad);
  const Fishing3& game = bot.begin();
  bot.stock();
  for (int i = 0; i < side; ++i) bot.pad("dpleft");
  EXPECT_EQ(aimedFish(bot), FishCell(0, 3));
  bot.press();
  bot.pad("dpleft");
  ASSERT_TRUE(game.PickerActive);
  EXPECT_FALSE(game.HighLightFab->child("l")->get<Renderer>()->enabled());
  EXPECT_TRUE(game.HighLightFab->child("r")->get<Renderer>()->enabled());
  bot.pad("b");
  EXPECT_FALSE(game.HighLightFab->active());
  EXPECT_TRUE(game.keySelector->active());

  bot.tap(bot.spot({1, 1}));
  bot.tap(bot.spot({3, 1}));
  EXPECT_TRUE(game.PickerActive);
  EXPECT_FLOAT_EQ(game.HighLightFab->transform().position().x, game.box({3, 1}).transform().position().x);
  bot.pad("b");
  EXPECT_FALSE(game.keySelector->active());
  EXPECT_TRUE(bot.holds("text Drag"));
}

// Escape is both Cancel and Pause on the keyboard; on the pad they are B and Start.
TEST(Fishing, LettingGoOfAFishIsAllThatCancelDoesAndPauseStillPauses) {
  struct Way {
    Device device;
    void (Driver::*press)(const std::string&);
    const char *cancel, *pause;
  };
  for (const Way& way :
       {Way{Device::Keys, &Driver::key, "Escape", "Escape"}, Way{Device::Pad, &Driver::pad, "b", "start"}}) {
    SCOPED_TRACE(testing::Message() << way.device);
    Angler bot(way.device);
    const Fishing3& game = bot.begin();
    bot.press();
    ASSERT_TRUE(game.PickerActive);
    (bot.*way.press)(way.cancel);
    bot.wait(1);
    EXPECT_FALSE(game.PickerActive);
    EXPECT_FALSE(bot.holds("text \"Tea break\""));
    EXPECT_TRUE(game.awaitsMove());

    (bot.*way.press)(way.pause);
    bot.until("text \"Tea break\"", 2);
    (bot.*way.press)(way.pause);
    bot.until("not text \"Tea break\"", 2);
    bot.press();
    EXPECT_TRUE(game.PickerActive);
  }
}

}  // namespace
}  // namespace mt
