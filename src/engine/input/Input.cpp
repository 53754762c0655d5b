#include "engine/input/Input.h"

#include <SDL.h>

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Frame.h"
#include "engine/core/RunState.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Devices.h"

namespace mt::input {
namespace {

constexpr float pressPoint = 0.4f;  // how far an axis goes to count as a button

RunState<Devices> devices;
RunState<ActionMap> actions;
const FrameHook pump(Phase::Input, [] { devices->pump(); });

const DeviceState& state() { return devices->state(); }
const Controls& now() { return state().now; }
const Controls& before() { return state().before; }

bool pushed(std::string_view action, const Controls& controls, float direction = 1) {
  return actions->value(action, controls) * direction >= pressPoint;
}

// SDL searches its names one by one, and the piano asks for twenty keys a frame.
std::size_t scancode(std::string_view name) {
  static std::map<std::string, SDL_Scancode, std::less<>> known;
  if (const auto found = known.find(name); found != known.end()) return found->second;
  const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
  if (code == SDL_SCANCODE_UNKNOWN) throw Error("unknown key \"{}\"", name);
  return known[std::string(name)] = code;
}

bool hasNew(const auto& buttons, const auto& earlier) { return (buttons & ~earlier).any(); }

bool anyPressedSince(const Controls& earlier, const Controls& later) {
  return hasNew(later.keys, earlier.keys) || hasNew(later.mouseButtons, earlier.mouseButtons) ||
         hasNew(later.pad.buttons, earlier.pad.buttons);
}

}  // namespace

float axis(std::string_view action) { return actions->value(action, now()); }
bool button(std::string_view action) { return pushed(action, now()); }
bool buttonDown(std::string_view action) { return pushed(action, now()) && !pushed(action, before()); }
bool buttonUp(std::string_view action) { return !pushed(action, now()) && pushed(action, before()); }
bool negativeButton(std::string_view action) { return pushed(action, now(), -1); }
bool negativeButtonDown(std::string_view action) {
  return negativeButton(action) && !pushed(action, before(), -1);
}

bool anyButtonUp() {
  const auto stickLetGo = [](std::string_view action) {
    return buttonUp(action) || (!negativeButton(action) && pushed(action, before(), -1));
  };
  return anyPressedSince(now(), before()) || stickLetGo("Horizontal") || stickLetGo("Vertical");
}

bool key(std::string_view name) { return now().keys[scancode(name)]; }
bool keyDown(std::string_view name) { return key(name) && !before().keys[scancode(name)]; }
bool keyRepeated(std::string_view name) { return state().repeatedKeys[scancode(name)]; }
const std::string& typedText() { return state().typedText; }

bool anyKey() { return anyPressedSince({}, now()); }
bool anyKeyDown() { return anyPressedSince(before(), now()); }

bool mouseButton(int button) { return now().mouseButtons.test(button); }
bool mouseButtonDown(int button) { return mouseButton(button) && !before().mouseButtons.test(button); }
bool mouseButtonUp(int button) { return !mouseButton(button) && before().mouseButtons.test(button); }
Vec2 mousePosition() { return state().mousePosition; }
Vec2 mouseDelta() { return now().mouseDelta; }
Vec2 mouseWheel() { return state().wheel; }
bool mousePresent() { return state().mousePresent; }

const std::vector<Touch>& touches() { return state().touches; }

int joystickCount() { return state().padCount; }
bool anyJoystickButton() { return now().pad.buttons.any(); }
ControllerType lastActiveController() { return state().lastActive; }

bool usingKeys() {
  return lastActiveController() == ControllerType::Keyboard ||
         lastActiveController() == ControllerType::Joystick;
}

}  // namespace mt::input
