#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Controls.h"
#include "engine/input/Input.h"

namespace mt {

// What keyboard, mouse, screen and controllers report for one frame.
struct DeviceState {
  Controls now, before;
  decltype(Controls::keys) repeatedKeys;
  std::string typedText;
  Vec2 mousePosition{-1, -1};  // off screen until it first moves
  Vec2 wheel;
  bool mousePresent = false;
  std::vector<Touch> touches;
  int padCount = 0;
  ControllerType lastActive = ControllerType::None;
};

// Empties SDL's event queue into a DeviceState, and passes quit, pause and focus on to the application.
class Devices {
 public:
  Devices();
  ~Devices();

  void pump();
  const DeviceState& state() const { return state_; }

 private:
  class Reader;

  DeviceState state_;
  std::unique_ptr<Reader> reader_;
};

}  // namespace mt
