/*
 * Feeds made-up input to SDL. Keys, text, mouse, fingers and window events go straight into its
 * event queue, while the controller is a virtual joystick whose state is set through SDL's
 * joystick calls. Held keys, mouse buttons and fingers are recorded as they go down, so that letGo
 * can release them later. plug must come before padButton and padAxis.
 */
#include "playtest/VirtualInput.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/render/Screen.h"

namespace mt {
namespace {

constexpr SDL_TouchID touchScreen = 1;

// SDL copies the event, so the address of a parameter will do. A negative result is a failure; an
// event dropped by a filter gives 0 and passes quietly.
void push(SDL_Event event) {
  if (SDL_PushEvent(&event) < 0) throw Error("SDL refused an event: {}", SDL_GetError());
}

// SDL wants fractions of the screen measured from the top left, so y is turned over. On a 1280x720
// screen, (320, 180) becomes 0.25 and 0.75.
void pushFinger(Uint32 type, int finger, Vec2 at) {
  const Vec2 fraction = at / screen::size();
  push({.tfinger = {
            .type = type, .touchId = touchScreen, .fingerId = finger, .x = fraction.x, .y = 1 - fraction.y}});
}

// In UTF-8, the bytes after a character's first have 10 as their top bits: 0xa9 passes, 0x61
// doesn't.
bool continuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

// The hints come first because SDL reads the signal hint as its event subsystem starts. With it,
// Ctrl+C ends the process instead of turning into a quit event. The background hint lets
// controller input through when no window has focus.
VirtualInput::VirtualInput() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw Error("SDL did not start: {}", SDL_GetError());
}

// The controller is detached while its subsystem still runs, and the queue is emptied before the
// event subsystem is released, so that leftover events don't reach a later user of SDL.
VirtualInput::~VirtualInput() {
  unplug();
  if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The name is checked before keys_ changes, so an unknown key leaves no record behind.
void VirtualInput::key(const std::string& name, bool down) {
  const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
  if (code == SDL_SCANCODE_UNKNOWN) throw Error("unknown key \"{}\"", name);
  down ? void(keys_.insert(name)) : void(keys_.erase(name));
  push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                .state = down,
                .keysym = {code, SDL_GetKeyFromName(name.c_str())}}});
}

void VirtualInput::type(std::string_view text) {
  while (!text.empty()) {
    // Sends one event per character, never cutting one in two: "é" is two bytes and goes out as
    // one event. The rest of the event is zero, which ends its text.
    std::size_t length = 1;
    while (length < std::min<std::size_t>(text.size(), 4) && continuesCharacter(text[length])) ++length;
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    text.copy(event.text.text, length);
    push(event);
    text.remove_prefix(length);
  }
}

void VirtualInput::moveMouse(Vec2 to) {
  // SDL's mouse events carry whole numbers. The rounded point is kept because button events must
  // say where the mouse is.
  mouse_ = glm::round(screen::toWindowPoint(to));
  push({.motion = {.type = SDL_MOUSEMOTION, .x = int(mouse_.x), .y = int(mouse_.y)}});
}

void VirtualInput::mouseButton(bool down, int button) {
  constexpr std::array<Uint8, 3> buttons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  down ? void(mouseButtons_.insert(button)) : void(mouseButtons_.erase(button));
  push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                   .button = buttons.at(button),
                   .state = down,
                   .clicks = 1,
                   .x = int(mouse_.x),
                   .y = int(mouse_.y)}});
}

// The whole count drops fractions: half a notch gives y 0 and preciseY 0.5.
void VirtualInput::wheel(float notches) {
  push({.wheel = {.type = SDL_MOUSEWHEEL, .y = int(notches), .preciseY = notches}});
}

// at() refuses a finger outside 0 to 9 before anything is sent. The point is stored last, as its
// absence is what makes this a landing.
void VirtualInput::touch(Vec2 at, int finger) {
  pushFinger(fingers_.at(finger) ? SDL_FINGERMOTION : SDL_FINGERDOWN, finger, at);
  fingers_[finger] = at;
}

// Goes up where the finger was last seen. The exchange clears the record, so lifting a finger that
// isn't down sends nothing.
void VirtualInput::lift(int finger) {
  if (const auto at = std::exchange(fingers_.at(finger), std::nullopt)) pushFinger(SDL_FINGERUP, finger, *at);
}

void VirtualInput::plug() {
  if (pad_) return;
  if (!padsStarted_) padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  pad_ = SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0));
  if (!pad_) throw Error("no virtual controller: {}", SDL_GetError());
  // A raw axis value of 0 is a trigger pulled halfway, so both are set to their resting end at
  // once.
  padAxis("lefttrigger", 0);
  padAxis("righttrigger", 0);
}

// Detaching takes a device index, which can shift as devices come and go, so the device is found
// by its instance id. That id has to be read before the handle is closed.
void VirtualInput::unplug() {
  if (!pad_) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
  SDL_JoystickClose(std::exchange(pad_, nullptr));
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
  }
}

void VirtualInput::padButton(const std::string& name, bool down) {
  // SDL treats triggers as axes, so pressing one sets its axis to 1 and releasing it to 0. Stick
  // axes and unknown names go on to the button lookup.
  if (SDL_GameControllerGetAxisFromString(name.c_str()) >= SDL_CONTROLLER_AXIS_TRIGGERLEFT)
    return padAxis(name, down);
  const int button = SDL_GameControllerGetButtonFromString(name.c_str());
  if (button < 0) {
    throw Error("{}", unknownName("controller button", name,
                                  {"a", "b", "x", "y", "back", "start", "leftshoulder", "rightshoulder",
                                   "dpup", "dpdown", "dpleft", "dpright", "lefttrigger", "righttrigger"}));
  }
  SDL_JoystickSetVirtualButton(pad_, button, down);
}

void VirtualInput::padAxis(const std::string& name, float value) {
  const int axis = SDL_GameControllerGetAxisFromString(name.c_str());
  if (axis < 0) {
    throw Error("{}", unknownName("axis", name,
                                  {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"}));
  }
  if (axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) value = 2 * value - 1;  // the device reports the whole range
  // Full deflection, 1, scales to 32768, which doesn't fit in Sint16, hence the clamp to 32767. A
  // trigger at 0.25 was first turned into -0.5 and gives -16384.
  const float raw =
      std::clamp<float>(value * -SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX);
  SDL_JoystickSetVirtualAxis(pad_, axis, Sint16(raw));
}

void VirtualInput::letGo() {
  // Walks over copies, because key and mouseButton erase from the sets during the loop. Controller
  // buttons aren't recorded, so each one is released.
  for (const std::string& name : std::set(keys_)) key(name, false);
  for (const int button : std::set(mouseButtons_)) mouseButton(false, button);
  for (int finger = 0; finger < fingerCount; ++finger) lift(finger);
  if (!pad_) return;
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
    SDL_JoystickSetVirtualButton(pad_, button, 0);
  for (const char* axis : {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"})
    padAxis(axis, 0);
}

void VirtualInput::system(std::string_view what) {
  const auto window = [](Uint8 event) { push({.window = {.type = SDL_WINDOWEVENT, .event = event}}); };
  if (what == "pause") return window(SDL_WINDOWEVENT_MINIMIZED);
  if (what == "resume") return window(SDL_WINDOWEVENT_RESTORED);
  if (what == "blur") return window(SDL_WINDOWEVENT_FOCUS_LOST);
  if (what == "focus") return window(SDL_WINDOWEVENT_FOCUS_GAINED);
  if (what == "quit") return push({.type = SDL_QUIT});
  throw Error("{}", unknownName("system event", what, {"pause", "resume", "blur", "focus", "quit"}));
}

}  // namespace mt
