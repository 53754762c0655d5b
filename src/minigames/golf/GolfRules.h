#pragma once

#include <string>
#include <vector>

namespace mt {

template <class T>
class Type;

// A way from the course back into a story.
struct TransitionSelect {
  static void describe(Type<TransitionSelect>& type);

  std::string SwipeInScene;
  std::string FlowChartBlock;  // in SwipeInScene, or without one in the golf scene's own story
  int AfterGolfHole = 0;       // holes finished
  int AboveOrEqualScore = 0;
  int WinScore = 0;
  bool OnScore = false;
  bool OnMiss = false;
};

namespace golf {

inline constexpr int holeCount = 18;

// Full for the first half of the aiming time, then fading to nothing.
float puttPower(float aimedTime, float puttTime);

// The first that applies, or null. `pointsBefore` is the score before the hole just finished.
const TransitionSelect* findTransition(const std::vector<TransitionSelect>& transitions, int holesFinished,
                                       int points, int pointsBefore);

// From 1 to 4. The first hole is practice, so a perfect score is one less than the holes played.
int storyRank(int points, int holesFinished, int winScore);
int menuRank(int points);

}  // namespace golf
}  // namespace mt
