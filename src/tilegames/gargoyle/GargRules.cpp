/*
 * Judges how a piece stands, ranks the repair by its time, and turns a held button into single
 * steps.
 */
#include "tilegames/gargoyle/GargRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace mt {
namespace {
// An angle of about 45.6 degrees.
constexpr float leastAgreement = 0.7f;  // a cosine

// Seconds.
constexpr float quickRepair = 30;
constexpr float repeatDelay = 0.45f;
constexpr float repeatInterval = 0.3f;
}  // namespace

bool facesTheRightWay(Quat model) {
  return (model * axis::up).y > leastAgreement && -(model * axis::forward).z > leastAgreement;
}

float snapToQuarter(float yaw) {
  for (const float quarter : {0.0f, 90.0f, 180.0f, 270.0f}) {
    if (std::abs(quarter - yaw) <= 45) return quarter - yaw;
  }
  return 0;
}

int repairRank(float seconds) { return seconds < quickRepair ? 4 : 3; }

int RepeatingAxis::poll() {
  if (const int pushed = input::buttonDown(action_) - input::negativeButtonDown(action_)) {
    untilRepeat_ = repeatDelay;
    return held_ = pushed;
  }
  // A held direction counts at 0, 0.45 and 0.75 seconds, then each further 0.3. Releasing it or
  // adding the opposite button clears held_, so the repeats give 0 until a fresh push.
  if (held_ != input::button(action_) - input::negativeButton(action_)) held_ = 0;
  untilRepeat_ -= time::delta();
  if (untilRepeat_ > 0) return 0;
  untilRepeat_ = repeatInterval;
  return held_;
}

}  // namespace mt
