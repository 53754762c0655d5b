/*
 * Checks the rules of the match-three board without loading a scene, and then the ranks and the
 * clock text. Boards are drawn as rows of letters, which boardOf turns into a FishBoard; the tests
 * then count runs, let fish fall, or swap two and judge the catch. Cells are {column, row} with
 * row 0 at the bottom, so the last string drawn is row 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/fishing/FishBoard.h"
#include "minigames/fishing/Fishing3.h"
#include "minigames/frame/ClockText.h"

namespace mt {
namespace {

using Rows = std::vector<std::string>;  // the top one first
// A letter's place here is its FishType: A is 0, E is 4, and * is 5, one past the five ordinary
// kinds that boardOf asks for.
const std::string kinds = "ABCDE*";

// The width comes from the first string, so all rows must be equally long. A dot leaves its cell
// without a fish.
FishBoard boardOf(const Rows& rows) {
  const int height = int(rows.size()), width = int(rows[0].size());
  FishBoard board(width, height, 5);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const char letter = rows[height - 1 - row][col];
      if (letter != '.') board.add({col, row}).FishType = int(kinds.find(letter));
    }
  }
  return board;
}

// Both counts start from the middle of the five. Upright, just the unbroken run counts; sideways,
// a fish beyond a gap to the right is counted as well, so AAABA gives 4 and 3 while ABAAA gives 3
// both ways.
TEST(FishBoard, CountsRuns) {
  const std::tuple<std::string, int, int> cases[] = {{"BAAAB", 3, 3}, {"AAABA", 4, 3}, {"AAA.A", 4, 3},
                                                     {"ABAAA", 3, 3}, {"AAAAA", 5, 5}, {"ABAAB", 2, 2},
                                                     {"*****", 0, 0}, {"AA.AA", 0, 0}};
  for (const auto& [line, sideways, upright] : cases) {
    Rows column;
    // Inserting at the front puts the first letter at the bottom, so the column reads upwards as
    // the line reads to the right.
    for (const char letter : line) column.insert(column.begin(), {letter});
    EXPECT_EQ(boardOf({line}).MatchCountCol(2, 0), sideways) << line;
    EXPECT_EQ(boardOf(column).MatchCountRow(0, 2), upright) << line;
  }
}

TEST(FishBoard, AFreshBoardHoldsNoRun) {
  for (int round = 0; round < 50; ++round) {
    FishBoard board(7, 7, 3);
    for (int i = 0; i < 49; ++i) EXPECT_FALSE(board.isSpecial(board.add({i % 7, i / 7})));
    EXPECT_TRUE(board.judge({}, {}, false).empty());
  }
}

// The special fish stays at row 1. In its column A drops from row 2 to 0 and B from 3 to 2, while
// C drops from 2 to 0 in the other, which makes three moves.
TEST(FishBoard, FishFallPastASpecialOne) {
  FishBoard board = boardOf({"B.", "AC", "*.", ".."});
  EXPECT_EQ(board.fall().size(), 3);
  EXPECT_EQ(board.at({0, 0}).FishType, 0);
  EXPECT_TRUE(board.isSpecial(board.at({0, 1})));
  EXPECT_EQ(board.at({0, 2}).FishType, 1);
  EXPECT_FALSE(board.GetFishBox(0, 3));
  EXPECT_EQ(board.topRow(0), 2);
  EXPECT_EQ(board.topRow(1), 0);
}

// An ordinary catch gives 10 a fish. A special one takes the line along which it was swapped: 40
// for the row of four, 20 for the column of two. Swapping an ordinary fish into it catches
// nothing.
TEST(FishBoard, JudgesASwap) {
  const struct {
    Rows rows;
    FishCell first, second;
    int points;
    bool special = false;
  } cases[] = {
      {{"BCAD", "AABC"}, {2, 1}, {2, 0}, 30},   {{"BCAD", "AABA"}, {2, 1}, {2, 0}, 40, true},
      {{"BCAD", "AABA"}, {2, 0}, {2, 1}, 40},  // the run is not where the picked fish went
      {{"BCAD", "AABC"}, {0, 1}, {1, 1}, 0},    {{"BCAD", "*ABC"}, {0, 0}, {1, 0}, 40},
      {{"BCAD", "*ABC"}, {0, 0}, {0, 1}, 20},   {{"BCAD", "*ABC"}, {1, 0}, {0, 0}, 0},
      {{"BCBDE", "AA*AC"}, {2, 0}, {3, 0}, 80},  // three in the run and five in the row
  };
  for (const auto& [rows, first, second, points, special] : cases) {
    FishBoard board = boardOf(rows);
    board.swap(first, second);
    const FishCatch caught = board.judge(first, second, true);
    EXPECT_EQ(caught.points(0), points) << rows[1];
    EXPECT_EQ(caught.points(2), 3 * points);
    EXPECT_EQ(board.at(second).MakeSpecial, special) << rows[1];
  }
}

// The scores stand on both sides of each threshold: 1, 500 and 2000. The clock drops fractions, so
// 0.4 already reads 0:00.
TEST(FishingRound, RanksAndClock) {
  const int cases[][2] = {{0, 1}, {1, 2}, {499, 2}, {500, 3}, {1999, 3}, {2000, 4}};
  for (const auto& [score, rank] : cases) EXPECT_EQ(fishingRank(score), rank) << score;
  EXPECT_EQ(clockText(90.7f), "1:30");
  EXPECT_EQ(clockText(0.4f), "0:00");
}

}  // namespace
}  // namespace mt
