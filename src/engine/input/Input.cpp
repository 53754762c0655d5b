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

// What actions read: the devices' buttons, less those whose press is used up. A button stays spent up to the
// frame in which it is let go, so that neither its hold nor its release counts again.
struct Seen {
  Controls now, before, spent;
};
RunState<Seen> seen;

// Combines each set of buttons of `other` into those of `into`: keys, mouse buttons and the pad's.
template <class Combine>
void combineButtons(Controls& into, const Controls& other, const Combine& combine) {
  combine(into.keys, other.keys);
  combine(into.mouseButtons, other.mouseButtons);
  combine(into.pad.buttons, other.pad.buttons);
}
constexpr auto keep = [](auto& buttons, const auto& kept) { buttons &= kept; };
constexpr auto drop = [](auto& buttons, const auto& dropped) { buttons &= ~dropped; };
constexpr auto add = [](auto& buttons, const auto& added) { buttons |= added; };

void see() {
  seen->now = devices->state().now;
  seen->before = devices->state().before;
  combineButtons(seen->now, seen->spent, drop);
  combineButtons(seen->before, seen->spent, drop);
}

const FrameHook pump(Phase::Input, [] {
  devices->pump();
  combineButtons(seen->spent, devices->state().before, keep);  // let go before this frame: a new press counts
  see();
});

// Spends those of the given buttons that are held now or were let go this frame.
void spend(const Controls& buttons) {
  Controls held = devices->state().now;
  combineButtons(held, devices->state().before, add);
  combineButtons(held, buttons, keep);
  combineButtons(seen->spent, held, add);
  see();
}

const DeviceState& state() { return devices->state(); }
const Controls& now() { return seen->now; }
const Controls& before() { return seen->before; }
const Controls& rawNow() { return state().now; }
const Controls& rawBefore() { return state().before; }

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
  return anyPressedSince(rawNow(), rawBefore()) || stickLetGo("Horizontal") || stickLetGo("Vertical");
}

void consume(std::string_view action) { spend(actions->buttonsOf(action)); }
void consumeHeld() {
  Controls every;
  combineButtons(every, every, [](auto& buttons, const auto&) { buttons.set(); });
  spend(every);
}

bool key(std::string_view name) { return rawNow().keys[scancode(name)]; }
bool keyDown(std::string_view name) { return key(name) && !rawBefore().keys[scancode(name)]; }
bool keyRepeated(std::string_view name) { return state().repeatedKeys[scancode(name)]; }
const std::string& typedText() { return state().typedText; }

bool anyKey() { return anyPressedSince({}, rawNow()); }
bool anyKeyDown() { return anyPressedSince(rawBefore(), rawNow()); }

bool mouseButton(int button) { return rawNow().mouseButtons.test(button); }
bool mouseButtonDown(int button) { return mouseButton(button) && !rawBefore().mouseButtons.test(button); }
bool mouseButtonUp(int button) { return !mouseButton(button) && rawBefore().mouseButtons.test(button); }
Vec2 mousePosition() { return state().mousePosition; }
Vec2 mouseDelta() { return rawNow().mouseDelta; }
Vec2 mouseWheel() { return state().wheel; }
bool mousePresent() { return state().mousePresent; }

const std::vector<Touch>& touches() { return state().touches; }

int joystickCount() { return state().padCount; }
bool anyJoystickButton() { return rawNow().pad.buttons.any(); }
ControllerType lastActiveController() { return state().lastActive; }

bool usingKeys() {
  return lastActiveController() == ControllerType::Keyboard ||
         lastActiveController() == ControllerType::Joystick;
}

}  // namespace mt::input
