/*
 * Checks the golf minigame's scoring as plain function calls, with no scene and no bot: how the
 * strength of a putt fades, how points become a rank, and which story exit follows a hole. The
 * tables put inputs on both sides of each threshold, and the streamed input names the row that
 * failed.
 */
#include "minigames/golf/GolfRules.h"

#include <gtest/gtest.h>

namespace mt::golf {
namespace {

TEST(GolfRules, PowerHoldsForHalfTheTimeAndThenFades) {
  // Out of a total of 8 the power holds at 1 up to 4. The fade is a curve and not a straight line:
  // 6 is halfway down it and still gives 0.625. Past the end it stays at 0.
  const std::pair<float, float> cases[] = {{0, 1}, {4, 1}, {6, 0.625f}, {8, 0}, {9, 0}};
  for (const auto& [time, power] : cases) EXPECT_FLOAT_EQ(puttPower(time, 8), power) << time;
}

TEST(GolfRules, Ranks) {
  const std::pair<int, int> menu[] = {{17, 4}, {16, 3}, {12, 3}, {11, 2}, {6, 2}, {5, 1}, {0, 1}};
  for (const auto& [points, rank] : menu) EXPECT_EQ(menuRank(points), rank) << points;
  EXPECT_EQ(storyRank(2, 3, 9), 4);
  EXPECT_EQ(storyRank(1, 3, 1), 3);
  EXPECT_EQ(storyRank(2, 5, 5), 2);
  EXPECT_EQ(storyRank(1, 5, 5), 1);
}

TEST(GolfRules, TheFirstExitThatAppliesIsTaken) {
  const std::vector<TransitionSelect> exits = {
      {.FlowChartBlock = "high", .AfterGolfHole = 4, .AboveOrEqualScore = 3},
      {.FlowChartBlock = "sunk", .AfterGolfHole = 4, .AboveOrEqualScore = 9, .OnScore = true},
      {.FlowChartBlock = "missed", .AfterGolfHole = 5, .AboveOrEqualScore = 9, .OnMiss = true},
  };
  // "before" is the score ahead of the hole, so {4, 2, 1} counts as sunk and {4, 2, 2} does not.
  // {4, 3, 2} fits both of the first two exits and gets "high", which is listed first.
  const struct {
    int holes, points, before;
    const char* block;
  } cases[] = {{3, 2, 1, ""}, {4, 3, 2, "high"},   {4, 2, 1, "sunk"},
               {4, 2, 2, ""}, {5, 2, 2, "missed"}, {5, 3, 2, ""}};
  for (const auto& c : cases) {
    const TransitionSelect* exit = findTransition(exits, c.holes, c.points, c.before);
    // No exit comes back as null, which the table writes as an empty block name.
    EXPECT_EQ(exit ? exit->FlowChartBlock : "", c.block) << c.holes << " holes, " << c.points << " points";
  }
}

}  // namespace
}  // namespace mt::golf
