/*
 * Turns SDL's events into a DeviceState that compares this frame with the one before. Each pump()
 * first ages the state, then queues new events and applies them in order until a handler refuses
 * one. Controllers are tracked singly and merged into one pad, and the first finger down also acts
 * as the left mouse button. Pause, focus and quit go on to the application.
 */
#include "engine/input/Devices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"

namespace mt {
namespace {

constexpr float deadZone = 0.2f;
constexpr long controllerSearchFrame = 3;  // the search is slow enough to hold up the first picture

// SDL's numbers index these containers directly, so each must be at least as large as SDL's range.
static_assert(decltype(Controls::keys)().size() >= SDL_NUM_SCANCODES);
static_assert(decltype(Controls::Pad::buttons)().size() >= SDL_CONTROLLER_BUTTON_MAX);
static_assert(std::tuple_size_v<decltype(Controls::Pad::axes)> >= SDL_CONTROLLER_AXIS_MAX);

// Rescales what lies beyond the dead zone to 0..1, so the value doesn't jump at its edge. Half
// deflection gives (0.5 - 0.2) / 0.8 = 0.375; a tenth comes out negative and clamps to 0. The
// clamp also brings -32768, which is slightly beyond full scale, to -1.
float axisValue(Sint16 raw) {
  const float beyond = (std::abs(raw / float(SDL_JOYSTICK_AXIS_MAX)) - deadZone) / (1 - deadZone);
  return std::copysign(clamp01(beyond), raw);
}

// SDL can mirror touches as mouse events and the other way round.
bool isMirrored(const SDL_Event& event) {
  // onFingerDown and onFingerChange move the mouse themselves, so a mirrored event would count the
  // same touch twice.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default:
      return false;
  }
}

}  // namespace

// The handlers that return a bool give false for an event that would hide an earlier one of the same frame.
// That event and all after it wait for the next frame.
class Devices::Reader {
 public:
  explicit Reader(DeviceState& state) : state_(state) {
    // Must come before SDL starts its events. It keeps SDL from catching signals such as Ctrl+C
    // and turning them into SDL_QUIT.
    if (app::options().headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    start(SDL_INIT_EVENTS);
  }

  ~Reader() {
    // Controllers must be closed while their subsystem is still up.
    for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad.handle);
    for (const Uint32 subsystem : subsystems_) SDL_QuitSubSystem(subsystem);
  }

  void pump() {
    if (time::frameCount() == controllerSearchFrame && !app::options().headless)
      start(SDL_INIT_GAMECONTROLLER);
    beginFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) {
      // New events go behind those left from the last frame, which keeps the order in which they
      // happened.
      if (!isMirrored(event)) waiting_.push_back(event);
    }
    while (!waiting_.empty()) {
      const SDL_Event event = waiting_.front();
      waiting_.pop_front();
      if (!handle(event)) return waiting_.push_front(event);
    }
  }

 private:
  using Finger = std::pair<SDL_TouchID, SDL_FingerID>;
  struct OpenPad {
    SDL_GameController* handle;
    Controls::Pad controls;
  };

  void start(Uint32 subsystem) {
    if (SDL_InitSubSystem(subsystem) != 0)
      return log::warning("Some input is unavailable: {}", SDL_GetError());
    // Only what did start is recorded, so the destructor quits nothing else.
    subsystems_.push_back(subsystem);
  }

  void beginFrame() {
    // Held keys and buttons carry over in `now`; only deltas, typed text and the like are cleared
    // below.
    state_.before = state_.now;
    state_.now.mouseDelta = state_.wheel = {};
    state_.repeatedKeys.reset();
    state_.typedText.clear();
    // An ended touch stays for the rest of the frame in which it ended, and is dropped here at the
    // start of the next.
    std::erase_if(state_.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state_.touches) {
      touch.phase = TouchPhase::Stationary;
      touch.delta = {};
    }
  }

  bool handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return onKey(event.key);
      case SDL_MOUSEMOTION:
        return onMouseMotion(event.motion);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return onMouseButton(event.button);
      case SDL_FINGERDOWN:
        return onFingerDown(event.tfinger);
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        return onFingerChange(event.tfinger);
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        return onPadButton(event.cbutton);
      case SDL_CONTROLLERAXISMOTION:
        onPadAxis(event.caxis);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        onPadAdded(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        onPadRemoved(event.cdevice.which);
        break;
      case SDL_MOUSEWHEEL:
        onWheel(event.wheel);
        break;
      case SDL_TEXTINPUT:
        state_.typedText += event.text.text;
        break;
      case SDL_WINDOWEVENT:
        onWindow(event.window);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        app::setPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        app::setPaused(false);
        break;
      case SDL_QUIT:
        app::quit();
        break;
    }
    // Events without a case count as handled, so they can't block the queue.
    return true;
  }

  void onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        return app::setPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return app::setPaused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return app::setFocused(true);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return app::setFocused(false);
      case SDL_WINDOWEVENT_LEAVE:
        state_.mousePresent = false;
    }
  }

  bool onKey(const SDL_KeyboardEvent& event) {
    const std::size_t key = event.keysym.scancode;
    if (key >= state_.now.keys.size()) return true;
    // If a key goes down and up within one batch, the press makes `now` differ from `before` and
    // the release is put off, so the key is seen held for one frame. Auto-repeats change nothing
    // and pass.
    if (!event.repeat && state_.now.keys[key] != state_.before.keys[key]) return false;
    state_.now.keys[key] = event.state == SDL_PRESSED;
    if (event.state == SDL_PRESSED) {
      // The first press is entered here too, not just the repeats that follow.
      state_.repeatedKeys[key] = true;
      state_.lastActive = ControllerType::Keyboard;
    }
    return true;
  }

  // A press or release is seen where it happened, so the pointer stays put for the rest of that frame.
  bool pointerIsPinned() const { return state_.now.mouseButtons != state_.before.mouseButtons; }

  void useMouseAt(int x, int y) {
    const Vec2 position = screen::fromWindowPoint(Vec2(x, y));
    // After the pointer has left, or a finger has taken over, the old position isn't where the
    // mouse came from, so the jump doesn't count as movement. Several motions in one frame add up.
    if (state_.mousePresent) state_.now.mouseDelta += position - state_.mousePosition;
    state_.mousePosition = position;
    state_.mousePresent = true;
    state_.lastActive = ControllerType::Mouse;
  }

  bool onMouseMotion(const SDL_MouseMotionEvent& event) {
    if (pointerIsPinned()) return false;
    useMouseAt(event.x, event.y);
    return true;
  }

  bool onMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL numbers left, middle and right 1 to 3; side buttons come after and are ignored.
    if (event.button > SDL_BUTTON_RIGHT) return true;
    if (pointerIsPinned()) return false;
    const int button = event.button == SDL_BUTTON_LEFT    ? input::leftMouse
                       : event.button == SDL_BUTTON_RIGHT ? input::rightMouse
                                                          : input::middleMouse;
    // Moves the pointer before the button changes, so a click lands where it happened.
    useMouseAt(event.x, event.y);
    state_.now.mouseButtons[button] = event.state == SDL_PRESSED;
    return true;
  }

  void onWheel(const SDL_MouseWheelEvent& event) {
    state_.wheel += Vec2(event.preciseX, event.preciseY);
    state_.lastActive = ControllerType::Mouse;
  }

  static Vec2 positionOf(const SDL_TouchFingerEvent& event) {
    // SDL gives finger positions from 0 to 1 with y pointing down. On an 800 by 600 screen, (0.25,
    // 0.25) becomes (200, 450).
    return Vec2(event.x, 1 - event.y) * screen::size();
  }

  auto findTouch(int id) { return std::ranges::find(state_.touches, id, &Touch::fingerId); }

  bool onFingerDown(const SDL_TouchFingerEvent& event) {
    const Finger finger{event.touchId, event.fingerId};
    if (fingers_.contains(finger)) return true;
    const bool first = fingers_.empty();
    // The first finger presses the left mouse button, so it must wait while the pointer is pinned.
    // With no finger down, a touch still in the list has just ended, and it gets its frame first.
    if (first && (pointerIsPinned() || !state_.touches.empty())) return false;

    // Takes the lowest free id: with 0 and 2 in use, 1. Touches that ended this frame still hold
    // theirs.
    int id = 0;
    while (findTouch(id) != state_.touches.end()) ++id;
    fingers_[finger] = id;
    state_.touches.push_back({id, TouchPhase::Began, positionOf(event)});
    state_.lastActive = ControllerType::Touch;
    state_.mousePresent = false;
    if (first) {
      mouseFinger_ = id;
      state_.mousePosition = positionOf(event);
      state_.now.mouseButtons[input::leftMouse] = true;
    }
    return true;
  }

  bool onFingerChange(const SDL_TouchFingerEvent& event) {
    const auto finger = fingers_.find({event.touchId, event.fingerId});
    if (finger == fingers_.end()) return true;
    // Always found: onFingerDown adds the finger and its touch together, and the finger is erased
    // below when its touch ends.
    Touch& touch = *findTouch(finger->second);
    // A new touch shows as Began for a whole frame before it may move or end.
    if (touch.phase == TouchPhase::Began) return false;

    const bool lifted = event.type == SDL_FINGERUP;
    touch.delta += positionOf(event) - touch.position;
    touch.position = positionOf(event);
    touch.phase = lifted ? TouchPhase::Ended : TouchPhase::Moved;
    // When this finger lifts, those still down don't take over the mouse. Only a finger that lands
    // when no other is down does.
    if (touch.fingerId == mouseFinger_) {
      state_.mousePosition = touch.position;
      // Assigned rather than added, because touch.delta already holds the whole frame's movement.
      state_.now.mouseDelta = touch.delta;
      state_.now.mouseButtons[input::leftMouse] = !lifted;
      if (lifted) mouseFinger_ = -1;
    }
    if (lifted) fingers_.erase(finger);
    return true;
  }

  void onPadAdded(int device) {
    // A controller that lies on the desk must not steer a test.
    if (app::options().headless && !SDL_JoystickIsVirtual(device)) return;
    // The added event carries a device index, while the later events carry the instance id, which
    // is therefore the map's key.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    if (pads_.contains(id)) return;
    SDL_GameController* handle = SDL_GameControllerOpen(device);
    if (!handle) return log::warning("A controller could not be opened: {}", SDL_GetError());
    pads_[id] = {handle};
    mergePads();
    input::joystickConnected.raise();
  }

  void onPadRemoved(SDL_JoystickID id) {
    const auto pad = pads_.extract(id);
    if (!pad) return;
    SDL_GameControllerClose(pad.mapped().handle);
    // Merging before the event is raised releases whatever the lost controller held and corrects
    // padCount for the listeners.
    mergePads();
    input::joystickDisconnected.raise();
  }

  bool onPadButton(const SDL_ControllerButtonEvent& event) {
    const auto pad = pads_.find(event.which);
    if (pad == pads_.end() || event.button >= SDL_CONTROLLER_BUTTON_MAX) return true;
    // Tests the merged pad, so a button changed on one controller also delays the same button on
    // another.
    if (state_.now.pad.buttons[event.button] != state_.before.pad.buttons[event.button]) return false;
    pad->second.controls.buttons[event.button] = event.state == SDL_PRESSED;
    if (event.state == SDL_PRESSED) state_.lastActive = ControllerType::Joystick;
    mergePads();
    return true;
  }

  // Never puts an event off: a later axis value simply replaces the earlier one.
  void onPadAxis(const SDL_ControllerAxisEvent& event) {
    const auto pad = pads_.find(event.which);
    if (pad == pads_.end() || event.axis >= SDL_CONTROLLER_AXIS_MAX) return;
    pad->second.controls.axes[event.axis] = axisValue(event.value);
    // A stick that drifts inside the dead zone doesn't make the controller the last active device.
    if (axisValue(event.value) != 0) state_.lastActive = ControllerType::Joystick;
    mergePads();
  }

  // Rebuilds the pad from scratch, so a button stays down while any controller holds it. For an
  // axis the strongest push wins: 0.3 and -0.8 give -0.8.
  void mergePads() {
    Controls::Pad merged;
    for (const auto& [id, pad] : pads_) {
      merged.buttons |= pad.controls.buttons;
      for (std::size_t i = 0; i < merged.axes.size(); ++i) {
        if (std::abs(pad.controls.axes[i]) > std::abs(merged.axes[i])) merged.axes[i] = pad.controls.axes[i];
      }
    }
    state_.now.pad = merged;
    state_.padCount = int(pads_.size());
  }

  DeviceState& state_;
  std::vector<Uint32> subsystems_;
  std::deque<SDL_Event> waiting_;
  std::map<Finger, int> fingers_;  // those that are down, with their Touch::fingerId
  int mouseFinger_ = -1;
  std::map<SDL_JoystickID, OpenPad> pads_;
};

Devices::Devices() : reader_(std::make_unique<Reader>(state_)) {}
// Defined here because unique_ptr needs the complete Reader to delete it.
Devices::~Devices() = default;

void Devices::pump() { reader_->pump(); }

}  // namespace mt
