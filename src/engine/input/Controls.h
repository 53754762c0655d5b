#pragma once

#include <array>
#include <bitset>

#include "engine/core/Math.h"

namespace mt {

// The state of every key, button and axis in one frame, indexed by SDL's numbers.
struct Controls {
  // All controllers act as one.
  struct Pad {
    std::bitset<32> buttons;
    std::array<float, 6> axes{};
  };

  std::bitset<512> keys;
  std::bitset<3> mouseButtons;
  Vec2 mouseDelta;
  Pad pad;
};

}  // namespace mt
