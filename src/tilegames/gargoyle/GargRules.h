#pragma once

#include <string>

#include "engine/core/Math.h"

namespace mt {

// Upright and facing the player, to within about 45 degrees each way.
bool facesTheRightWay(Quat model);

// Degrees from a yaw to the nearest quarter turn; none above 315.
float snapToQuarter(float yaw);

int repairRank(float seconds);

// An axis that counts when it is pushed, and again and again while it is held.
class RepeatingAxis {
 public:
  explicit RepeatingAxis(const char* action) : action_(action) {}

  // -1, 0 or 1. Once a frame.
  int poll();

 private:
  const char* action_;
  int held_ = 0;
  float untilRepeat_ = 0;  // seconds
};

}  // namespace mt
