/*
 * Decides which input device is in charge and measures pointer strokes for taps and swipes. The
 * static queries share one tracker, which followInput refreshes from a hook in the input phase. A
 * stroke begins where that hook saw the left button go down, and CheckForSwipes judges it when the
 * button comes up. Directional presses stay out of the tracker and live in the instance that
 * called GetInput.
 */
#include "shell/input/TamselHelper.h"

#include <optional>

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Frame.h"
#include "engine/input/Input.h"

namespace mt {
namespace {

using InputMode = TamselHelper::InputMode;
using SwipeResults = TamselHelper::SwipeResults;

constexpr float mouseJitter = 1;  // pixels a frame that a bumped desk may cause
constexpr float longestTap = 50;  // pixels

struct Tracker {
  InputMode currentMode = InputMode::TOUCH;
  Vec2 lastMousePosition;
  Vec2 lastInputPosition;
  Vec2 touchOrigin;
  std::optional<InputMode> modeLastAskedIn;
};

RunState<Tracker> tracker;

bool mouseIsActive() {
  return input::mouseButton(input::leftMouse) || input::mouseButton(input::rightMouse) ||
         input::mouseButton(input::middleMouse) ||
         glm::distance(input::mousePosition(), tracker->lastMousePosition) > mouseJitter;
}

InputMode modeInUse() {
  switch (input::lastActiveController()) {
    case ControllerType::Keyboard:
      return InputMode::KEYBOARD;
    case ControllerType::Joystick:
      return InputMode::JOYSTICK;
    case ControllerType::Touch:
      return InputMode::TOUCH;
    case ControllerType::Mouse:
      // A mouse that only jitters leaves the mode as it was, so a nudge of one pixel does not take
      // over from the keyboard.
      return mouseIsActive() ? InputMode::MOUSE : tracker->currentMode;
    case ControllerType::None:
      break;
  }
  return tracker->currentMode;
}

void followInput() {
  // This must come before lastMousePosition is overwritten below, because mouseIsActive measures
  // movement against the previous frame's position.
  const InputMode mode = modeInUse();
  if (std::exchange(tracker->currentMode, mode) != mode)
    log::info("CURRENT INPUT MODE IS {}", toValue(mode).asText());

  // The first finger moves the mouse too, so one position serves both.
  tracker->lastMousePosition = input::mousePosition();
  // The mode is already the new one here, so the first frame of mouse use updates the position at
  // once.
  if (TamselHelper::PointerInputMode()) tracker->lastInputPosition = input::mousePosition();
  if (input::mouseButtonDown(input::leftMouse)) tracker->touchOrigin = input::mousePosition();
}

const FrameHook afterThePump(Phase::Input, followInput, 10);

// A stroke of (30, 40) is exactly 50 long and still a tap; (60, -20) is about 63 long and mostly
// sideways, so it gives RIGHT. An even diagonal such as (40, 40) counts as vertical, here UP.
SwipeResults classify(Vec2 stroke) {
  if (glm::length(stroke) <= longestTap) return SwipeResults::TAP;
  if (std::abs(stroke.x) > std::abs(stroke.y)) return stroke.x > 0 ? SwipeResults::RIGHT : SwipeResults::LEFT;
  return stroke.y > 0 ? SwipeResults::UP : SwipeResults::DOWN;
}

}  // namespace

EnumNames namesOf(InputMode) {
  using enum TamselHelper::InputMode;
  return {{"MOUSE", MOUSE}, {"KEYBOARD", KEYBOARD}, {"JOYSTICK", JOYSTICK}, {"TOUCH", TOUCH}};
}

EnumNames namesOf(SwipeResults) {
  using enum TamselHelper::SwipeResults;
  return {{"NONE", NONE}, {"TAP", TAP}, {"LEFT", LEFT}, {"RIGHT", RIGHT}, {"UP", UP}, {"DOWN", DOWN}};
}

InputMode TamselHelper::GetInputMode() { return tracker->currentMode; }

bool TamselHelper::PointerInputMode() {
  return GetInputMode() == InputMode::MOUSE || GetInputMode() == InputMode::TOUCH;
}

Vec3 TamselHelper::lastInputPosition() {
  const Vec2 position = tracker->lastInputPosition;
  // Games ask in every frame, which would flood the log.
  if (std::exchange(tracker->modeLastAskedIn, GetInputMode()) != GetInputMode()) {
    // modeLastAskedIn starts empty, so the first call logs too; after that only a change of mode
    // does.
    log::info("Result is input mode {} with value {}", toValue(GetInputMode()).asText(),
              toValue(position).json());
  }
  return {position, 0};
}

SwipeResults TamselHelper::CheckForSwipes() {
  if (GetInputMode() != InputMode::TOUCH || !input::mouseButtonUp(input::leftMouse))
    return SwipeResults::NONE;
  const Vec2 stroke = input::mousePosition() - tracker->touchOrigin;
  const SwipeResults result = classify(stroke);
  log::info("Swipe results are {} with magnitude {}", toValue(result).asText(), glm::length(stroke));
  return result;
}

bool TamselHelper::CheckForMouseMovement() {
  return input::axis("Mouse X") != 0 || input::axis("Mouse Y") != 0;
}

bool TamselHelper::CheckFireButton() { return input::buttonDown("Submit"); }

void TamselHelper::GetInput() {
  // Each call overwrites all four flags, so a press lasts only until the next call.
  Up = input::buttonDown("Vertical");
  Down = input::negativeButtonDown("Vertical");
  Left = input::negativeButtonDown("Horizontal");
  Right = input::buttonDown("Horizontal");
}

}  // namespace mt
