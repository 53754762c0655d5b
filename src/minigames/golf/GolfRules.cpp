/*
 * Holds the sums behind a putt's strength, the choice of a story exit and the final rank, all
 * worked out from their arguments alone.
 */
#include "minigames/golf/GolfRules.h"

#include "engine/core/Type.h"

namespace mt {

void TransitionSelect::describe(Type<TransitionSelect>& type) {
  type.field("SwipeInScene", &TransitionSelect::SwipeInScene)
      .field("FlowChartBlock", &TransitionSelect::FlowChartBlock)
      .field("AfterGolfHole", &TransitionSelect::AfterGolfHole, required)
      .field("AboveOrEqualScore", &TransitionSelect::AboveOrEqualScore)
      .field("WinScore", &TransitionSelect::WinScore)
      .field("OnScore", &TransitionSelect::OnScore)
      .field("OnMiss", &TransitionSelect::OnMiss);
}

namespace golf {

float puttPower(float aimedTime, float puttTime) {
  // With a puttTime of 5, faded is 0 up to 2.5 seconds. At 3.75 it is 0.5, which leaves a power of
  // 0.625, and from 5 on the power is 0.
  const float faded = 1 - clamp01(2 * (1 - aimedTime / puttTime));
  return 1 - (faded + faded * faded) / 2;
}

const TransitionSelect* findTransition(const std::vector<TransitionSelect>& transitions, int holesFinished,
                                       int points, int pointsBefore) {
  for (const TransitionSelect& exit : transitions) {
    if (exit.AfterGolfHole != holesFinished) continue;
    // The score is never negative, so an entry left at a threshold of 0 applies whether the hole
    // was scored or missed; OnScore and OnMiss matter only under a higher one.
    if (points >= exit.AboveOrEqualScore || (exit.OnScore && points > pointsBefore) ||
        (exit.OnMiss && points == pointsBefore)) {
      return &exit;
    }
  }
  return nullptr;
}

int storyRank(int points, int holesFinished, int winScore) {
  if (points >= holesFinished - 1) return 4;
  if (points >= winScore) return 3;
  return points >= winScore / 2 ? 2 : 1;
}

int menuRank(int points) {
  constexpr int winScore = 12;
  // After 18 holes, 17 points give rank 4, 12 give 3, 6 give 2 and fewer give 1.
  return storyRank(points, holeCount, winScore);
}

}  // namespace golf
}  // namespace mt
