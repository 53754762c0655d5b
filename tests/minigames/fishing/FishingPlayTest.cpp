#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/Renderer.h"
#include "minigames/fishing/Fishing3.h"
#include "narrative/StoryFlowchart.h"
#include "support/MinigameBot.h"

namespace mt {
namespace {

constexpr int side = 7;
constexpr int trout = 5;

struct Move {
  FishCell from, to;
};

int pointsFor(const FishBoard& seen, Move move) {
  FishBoard trial(side, side, trout);
  for (const auto& fish : seen.fish()) trial.add(fish->cell()).FishType = fish->FishType;
  trial.swap(move.from, move.to);
  return trial.judge(move.from, move.to, true).points(0);
}

// Plays on the real board with the device in hand.
struct Angler : MinigameBot {
  using MinigameBot::MinigameBot;

  Fishing3& begin() {
    enterFromStory("Fishing", "VudivDate1");
    readDialog();
    return ready();
  }
  Fishing3& ready() {
    until("Fishing3.awaitsMove == true", 10);
    step(2);
    return game();
  }
  Fishing3& game() const { return the<Fishing3>(); }
  Vec2 spot(FishCell cell) const {
    return game().Camera->worldToScreen(game().box(cell).transform().position());
  }

  Move best() const {
    Move found;
    int most = -1;
    for (const auto& first : game().board().fish()) {
      for (const auto& second : game().board().fish()) {
        const Move move{first->cell(), second->cell()};
        const int points = move.from.touches(move.to) ? pointsFor(game().board(), move) : -1;
        if (points > most) std::tie(most, found) = std::pair(points, move);
      }
    }
    return found;
  }

  void push(FishCell from, FishCell to) {
    constexpr const char* keys[] = {"Left", "Right", "Down", "Up"};
    constexpr const char* buttons[] = {"dpleft", "dpright", "dpdown", "dpup"};
    const int way = from.col != to.col ? to.col > from.col : 2 + (to.row > from.row);
    device == Device::Keys ? key(keys[way]) : pad(buttons[way]);
  }
  FishCell aim() const {
    const Vec3 place = (game().keySelector->transform().localPosition() + 0.5f) * float(side);
    return {int(place.x), int(place.y)};
  }
  void pick(FishCell cell) {
    if (points()) return device == Device::Touch ? tap(spot(cell)) : click(spot(cell));
    for (int pushes = 0; aim() != cell && pushes < 2 * side; ++pushes) push(aim(), cell);
    press();
  }
  void play(Move move) {
    if (device == Device::Touch) return dragFinger(spot(move.from), spot(move.to));
    pick(move.from);
    points() ? pick(move.to) : push(move.from, move.to);
  }
  // Diagonal stripes, with some cells overwritten: no swap of two striped fish catches anything.
  void stock(const std::vector<std::pair<FishCell, int>>& planted = {}) const {
    for (const auto& fish : game().board().fish())
      fish->FishType = (fish->TargetX + 2 * fish->TargetY) % trout;
    for (const auto& [cell, kind] : planted) game().board().at(cell).FishType = kind;
  }
};

class FishingOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, FishingOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(FishingOn, GoodMovesAtAHumanPaceEarnTheTopRankAndTheDateGoesOn) {
  Angler bot(GetParam());
  const Fishing3& game = bot.begin();
  while (!bot.ranked()) {
    bot.until([&] { return game.awaitsMove() || bot.ranked(); }, 15);
    bot.wait(1);
    if (game.awaitsMove()) bot.play(bot.best());
  }
  EXPECT_TRUE(bot.readRank().top) << game._score;
  bot.returnToStory("VudivDate1");
}

TEST_P(FishingOn, TheShallowsEndWithTheFirstCatchAndNoRank) {
  Angler bot(GetParam());
  bot.enterFromStory("Fishing", "VudivDate3");
  bot.readDialog();
  const Fishing3& game = bot.ready();
  bot.play({{3, 2}, {3, 3}});
  bot.until("block QUITEASY", 1.5f);
  EXPECT_EQ(game._score, 30);
  bot.wait(1);
  for (const auto& fish : game.board().fish()) EXPECT_EQ(fish->FishType, trout);
  EXPECT_FALSE(bot.ranked());
  bot.returnToStory("VudivDate3");
}

TEST(Fishing, TheShallowsEndByTheClockToo) {
  Angler bot(Device::Pad);
  bot.enterFromStory("Fishing", "VudivDate3");
  bot.readDialog();
  bot.until("block QUITEASY", 95);
  EXPECT_FALSE(bot.ranked());
  bot.returnToStory("VudivDate3");
}

TEST(Fishing, AnIdleReplayCountsDownRanksLowestAndReturnsToTheMenu) {
  Angler bot(Device::Mouse);
  bot.enterFromMenu("Fishing");
  bot.wait(2);
  bot.pick({3, 5});
  EXPECT_FALSE(bot.game().PickerActive);
  bot.readDialog();
  for (const char* words : {"MATCH!", "THAT!", "FISH!", "1:29"})
    bot.until(fmt::format("text {}", words), 1.1f);
  EXPECT_EQ(cursor::lock(), cursor::Lock::Confined);
  EXPECT_EQ(bot.readRank(100).index, 1);
  EXPECT_FALSE(cursor::image());
  bot.returnToMenu();
}

TEST(Fishing, AMissStaysSwappedAndBringsTheNextFact) {
  Angler bot(Device::Mouse);
  const Fishing3& game = bot.begin();
  for (const char* fact : {"GOLDFISH1", "GOLDFISH2", "GOLDFISH3", "GOLDFISH1"}) {
    bot.stock();
    bot.play({{0, 0}, {1, 0}});
    bot.until(fmt::format("block {}", fact), 1);
    bot.pick({4, 4});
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
  bot.play({{2, 3}, {2, 2}});
  bot.until([&] { return game._combo == 1; }, 1);
  EXPECT_EQ(game._score, 40);
  bot.until([&] { return game._combo == 2; }, 3);
  EXPECT_EQ(game._score, 100);
  EXPECT_EQ(game.board().at({2, 2}).FishType, trout);
  EXPECT_EQ(StoryFlowchart::current()->executionCount("TROUT1"), 1);
  bot.until([&] { return game._combo == 0; }, 5);
}

TEST(Fishing, APickKeepsToTheBoardAndCanBeDroppedOrMoved) {
  Angler bot(Device::Pad);
  const Fishing3& game = bot.begin();
  bot.stock();
  for (int i = 0; i < side; ++i) bot.pad("dpleft");
  EXPECT_EQ(bot.aim(), FishCell(0, 3));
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

}  // namespace
}  // namespace mt
