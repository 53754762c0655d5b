/*
 * Turns seconds into a minutes clock without hours, so 3725 reads "62:05".
 */
#include "minigames/frame/ClockText.h"

#include <fmt/format.h>

#include <algorithm>

namespace mt {

std::string clockText(float seconds) {
  const int whole = std::max(int(seconds), 0);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace mt
