#pragma once

#include <string_view>

namespace mt {

// The game's assets that the engine's own parts use, which the game names once (shell/EngineWiring.cpp). A
// name left empty goes without: the control is silent, the window keeps the system's icon.
struct EngineSeams {
  std::string_view pressSound;   // a button pressed, a text field entered
  std::string_view toggleSound;  // a toggle switched
  std::string_view notchSound;   // a slider moved by a notch
  std::string_view hoverSound;   // the pointer coming onto a control
  std::string_view windowIcon;   // a sprite
};

inline constinit EngineSeams engineSeams;

}  // namespace mt
