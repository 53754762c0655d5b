/*
 * Maps named actions to controls and reads an action as one number from a Controls snapshot. The
 * constructor parses each entry into a Binding of kind, index and sign; value() combines what the
 * bindings read, and buttonsOf() marks their buttons. An unknown action throws, unless there are
 * no actions at all, in which case everything is at rest.
 */
#include "engine/input/ActionMap.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Resources.h"

namespace mt {
namespace {

constexpr float mouseAxisPerPixel = 0.1f;

}  // namespace

ActionMap::ActionMap() {
  if (const auto file = resources::find<TextFile>("actions")) *this = ActionMap(file->parse());
}

ActionMap::ActionMap(const Value& source) {
  for (const auto& [name, devices] : source.asMap()) {
    devices.allowKeys({"keys", "mouse", "pad"});
    auto& bindings = actions_[name];
    for (const auto& [device, controls] : devices.asMap()) {
      for (const Value& control : controls.asList()) bindings.push_back(Binding::parse(device, control));
    }
  }
}

// Opposite controls cancel out, and two that agree count once.
float ActionMap::value(std::string_view action, const Controls& controls) const {
  if (actions_.empty()) return 0;
  const auto* bindings = actions_.find(action);
  if (!bindings) throw Error("{}", unknownName("action", action, actions_.keys()));
  // Starting both at 0 makes an idle or unbound action 0. Keys bound as +1 and -1 and held
  // together give 1 + -1 = 0; a key at 1 with a stick at 0.6 gives 1, not 1.6.
  float highest = 0, lowest = 0;
  for (const Binding& binding : *bindings) {
    const float push = binding.sign * binding.read(controls);
    highest = std::max(highest, push);
    lowest = std::min(lowest, push);
  }
  return highest + lowest;
}

Controls ActionMap::buttonsOf(std::string_view action) const {
  Controls buttons;
  if (actions_.empty()) return buttons;
  const auto* bindings = actions_.find(action);
  if (!bindings) throw Error("{}", unknownName("action", action, actions_.keys()));
  for (const Binding& binding : *bindings) binding.markIn(buttons);
  return buttons;
}

ActionMap::Binding ActionMap::Binding::parse(std::string_view device, const Value& source) {
  // "-a" is key a with sign -1. The size test keeps a lone "-" as the name of the minus key.
  const bool negative = source.asText().size() > 1 && source.asText()[0] == '-';
  const std::string name = source.asText().substr(negative ? 1 : 0);
  const float sign = negative ? -1 : 1;
  if (device == "keys") {
    // SDL answers 0 for a name it doesn't know, so 0 falls through to the error.
    if (const int key = SDL_GetScancodeFromName(name.c_str())) return {Kind::Key, key, sign};
    source.fail(fmt::format("unknown key \"{}\"", name));
  }
  if (device == "pad") {
    // Here 0 is a real button and -1 means unknown. Axes are tried only after buttons.
    if (const int at = SDL_GameControllerGetButtonFromString(name.c_str()); at >= 0)
      return {Kind::PadButton, at, sign};
    if (const int at = SDL_GameControllerGetAxisFromString(name.c_str()); at >= 0)
      return {Kind::PadAxis, at, sign};
    source.fail(fmt::format("unknown controller button or axis \"{}\"", name));
  }
  // Any device other than "keys" and "pad" ends up here; the constructor lists only "mouse"
  // besides those.
  if (name == "left") return {Kind::MouseButton, input::leftMouse, sign};
  if (name == "right") return {Kind::MouseButton, input::rightMouse, sign};
  if (name == "middle") return {Kind::MouseButton, input::middleMouse, sign};
  // The comparison doubles as the index into mouseDelta: 0 for x, 1 for y.
  if (name == "x" || name == "y") return {Kind::MouseAxis, name == "y", sign};
  source.fail(unknownName("mouse control", name, {"left", "right", "middle", "x", "y"}));
}

float ActionMap::Binding::read(const Controls& controls) const {
  switch (kind) {
    case Kind::Key:
      return controls.keys[index];
    case Kind::MouseButton:
      return controls.mouseButtons[index];
    case Kind::MouseAxis:
      // Unlike a key, this can pass 1: a delta of 25 reads as 2.5.
      return controls.mouseDelta[index] * mouseAxisPerPixel;
    case Kind::PadButton:
      return controls.pad.buttons[index];
    case Kind::PadAxis:
      return controls.pad.axes[index];
  }
  return 0;
}

void ActionMap::Binding::markIn(Controls& controls) const {
  if (kind == Kind::Key) controls.keys[index] = true;
  if (kind == Kind::MouseButton) controls.mouseButtons[index] = true;
  if (kind == Kind::PadButton) controls.pad.buttons[index] = true;
}

}  // namespace mt
