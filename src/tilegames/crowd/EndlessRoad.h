#pragma once

#include "tilegames/drosk/patterns/PatternRow.h"

namespace mt {

class Camera;

// The crowd game's street, which is laid ahead of the runner towards -z and taken up behind.
class EndlessRoad {
 public:
  static void describe(Type<EndlessRoad>& type);

  // At most one pattern a call, so that no frame is long.
  void extend(float runnerZ, Transform& container);
  void dropPassed(const Camera& camera);

  PatternRow row;
  int numberOfEasyPatterns = 60;
  int numberOfMediumPatterns = 100;  // after those; the rest are hard
  float newSpawnDistance = 30;       // laying starts when the end is this near
  float patternSpawnDistance = 80;   // and stops when it is this far

 private:
  Asset<Pattern> SpawnPattern();

  int numberOfPatternsAdded = 0;
  int lastEntrances_ = 0;
  bool laying_ = true;
};

}  // namespace mt
