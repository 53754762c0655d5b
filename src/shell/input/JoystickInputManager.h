#pragma once

#include "engine/core/Component.h"

namespace mt {

// Turns the stick into pulses: one when it is pushed, and more while it is held.
class JoystickInputManager : public Component {
 public:
  static void describe(Type<JoystickInputManager>& type);

  float deadZone = 0.5f;
  float holdTime = 0.5f;  // seconds
  float repeatTime = 0.05f;
  bool Up = false, Down = false, Left = false, Right = false;  // each true for one frame

 private:
  struct Push {
    float heldTime = 0;
    bool pressed = false;  // it has pulsed, and waits to be armed again
  };

  void onUpdate() override;
  bool pulse(Push& push, float strength) const;

  Push up_, down_, left_, right_;
};

// Remembers which directions have pulsed, for trying out a controller.
class JoystickInputTest : public Component {
 public:
  static void describe(Type<JoystickInputTest>& type);

  Ref<JoystickInputManager> joystickInputBoy;
  bool left = false, right = false, up = false, down = false;

 private:
  void onUpdate() override;
};

}  // namespace mt
