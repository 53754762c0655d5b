/*
 * Polls the stick and turns each direction into a flag that repeats while the stick is held. Each
 * direction has its own Push to carry timing between frames, and JoystickInputTest latches the
 * resulting flags.
 */
#include "shell/input/JoystickInputManager.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace mt {

REGISTER_COMPONENT(JoystickInputManager);
REGISTER_COMPONENT(JoystickInputTest);

void JoystickInputManager::describe(Type<JoystickInputManager>& type) {
  type.field("deadZone", &JoystickInputManager::deadZone)
      .field("holdTime", &JoystickInputManager::holdTime)
      .field("repeatTime", &JoystickInputManager::repeatTime);
}

void JoystickInputManager::onUpdate() {
  // Negating the axis lets pulse() deal with positive strengths alone.
  Left = pulse(left_, -input::axis("Horizontal"));
  Right = pulse(right_, input::axis("Horizontal"));
  Down = pulse(down_, -input::axis("Vertical"));
  Up = pulse(up_, input::axis("Vertical"));
}

bool JoystickInputManager::pulse(Push& push, float strength) const {
  if (strength <= deadZone) {
    // Falling back into the dead zone forgets the hold, so the next push pulses at once.
    push = {};
    return false;
  }
  push.heldTime += time::delta();
  const bool armed = !std::exchange(push.pressed, true);
  // By default the push is rearmed at 0.55 seconds and pulses on the next frame. Restarting from
  // 0.5 leaves only repeatTime to wait between later pulses.
  if (push.heldTime >= holdTime + repeatTime) push = {.heldTime = holdTime};
  return armed;
}

void JoystickInputTest::describe(Type<JoystickInputTest>& type) {
  type.field("joystickInputBoy", &JoystickInputTest::joystickInputBoy, required)
      .field("left", &JoystickInputTest::left)
      .field("right", &JoystickInputTest::right)
      .field("up", &JoystickInputTest::up)
      .field("down", &JoystickInputTest::down);
}

void JoystickInputTest::onUpdate() {
  left |= joystickInputBoy->Left;
  right |= joystickInputBoy->Right;
  up |= joystickInputBoy->Up;
  down |= joystickInputBoy->Down;
}

}  // namespace mt
