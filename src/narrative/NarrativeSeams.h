#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace mt {

// What the narrative layer asks of the game around it, which fills these in once (story/NarrativeWiring.cpp).
struct NarrativeSeams {
  std::string (*translate)(std::string_view text) = [](std::string_view text) { return std::string(text); };
  int (*openModals)() = [] { return 0; };
  bool (*saveMenuOpen)() = [] { return false; };
  // The part of the screen that a camera fade covers, in fractions.
  Rect (*fadeArea)() = [] { return Rect{0, 0, 1, 1}; };
};

inline constinit NarrativeSeams narrativeSeams;

}  // namespace mt
