#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

// What the player is doing this frame. Down and Up hold for one frame. A press and its release never share a
// frame, however quick they were. Positions are screen pixels from the bottom left. Unknown names throw.
namespace mt {

enum class ControllerType { None, Keyboard, Mouse, Touch, Joystick };
enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger on the screen. It is listed for the last time in the frame it lifts.
struct Touch {
  int fingerId = 0;  // the lowest number that was free when it landed
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;
};

namespace input {

// Actions of the one player, as content/text/actions.yaml binds them.
// "Submit" includes the left mouse button and a finger; "UISubmit" is keys and controllers only.
float axis(std::string_view action);   // -1 to 1 (the mouse axes have no limit); keys are not smoothed
bool button(std::string_view action);  // pushed in its positive direction
bool buttonDown(std::string_view action);
bool buttonUp(std::string_view action);
bool negativeButton(std::string_view action);
bool negativeButtonDown(std::string_view action);
bool anyButtonUp();
// Uses up the press of an action that went down, is held or was let go this frame: until its keys and buttons
// are let go, no action sees them, this one included, so that one press does one thing. Axes are left alone.
void consume(std::string_view action);
// The same for every key and button held now, so that a press made before it can move nothing.
void consumeHeld();

// Keys by SDL's names for their places on the keyboard, in any case: "a", "Return", "Left Shift".
bool key(std::string_view name);
bool keyDown(std::string_view name);
bool keyRepeated(std::string_view name);  // went down, or repeats because it is held
const std::string& typedText();           // UTF-8

// Any key, mouse button, finger or controller button.
bool anyKey();
bool anyKeyDown();

// The first finger also moves the mouse and holds its left button.
constexpr int leftMouse = 0, rightMouse = 1, middleMouse = 2;
bool mouseButton(int button);
bool mouseButtonDown(int button);
bool mouseButtonUp(int button);
Vec2 mousePosition();
Vec2 mouseDelta();
Vec2 mouseWheel();    // notches; y is positive away from the player
bool mousePresent();  // a real mouse is over the window and was used since the last touch

const std::vector<Touch>& touches();

int joystickCount();
bool anyJoystickButton();
ControllerType lastActiveController();
bool usingKeys();  // the last active controller is a keyboard or a joystick

inline Event<> joystickConnected;
inline Event<> joystickDisconnected;

}  // namespace input
}  // namespace mt
