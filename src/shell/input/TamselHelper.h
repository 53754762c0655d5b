#pragma once

#include "engine/core/Codec.h"

namespace mt {

// Which device the player is using, and their taps and swipes. The mode follows the input by itself, in
// every scene; an instance only remembers directional presses.
class TamselHelper {
 public:
  enum class InputMode { MOUSE, KEYBOARD, JOYSTICK, TOUCH };
  enum class SwipeResults { NONE, TAP, LEFT, RIGHT, UP, DOWN };
  friend EnumNames namesOf(InputMode);
  friend EnumNames namesOf(SwipeResults);

  static InputMode GetInputMode();  // TOUCH until something is used
  static bool PointerInputMode();
  static bool KeyInputMode() { return !PointerInputMode(); }

  // Screen pixels. It rests while keys are in use.
  static Vec3 lastInputPosition();
  // What the finger that lifted in this frame did; NONE otherwise, and outside TOUCH mode.
  static SwipeResults CheckForSwipes();
  static bool CheckForMouseMovement();
  static bool CheckFireButton();

  void GetInput();
  bool CheckForKeyboard() const { return Up || Down || Left || Right || CheckFireButton(); }

  bool Up = false, Down = false, Left = false, Right = false;  // pressed, as of the last GetInput
};

}  // namespace mt
