/*
 * Plays at random with mouse, finger, keyboard or gamepad for a given stretch of game time. The
 * monkey command works out an end frame and lets a Monkey act until then. An act is one use of one
 * device, followed by a pause of random length. Held keys, buttons and the second finger are
 * released within the same act, so they do not carry over into the next.
 */
#include <array>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "playtest/Dice.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace mt {
namespace {

// Return stands here twice, which doubles its chance in an even pick.
constexpr std::array keys{"Return", "Return", "Space", "Escape", "Up", "Down", "Left",      "Right", "Tab",
                          "W",      "A",      "S",     "D",      "Q",  "E",    "Backspace", "J",     "K"};
constexpr std::array buttons{"a",
                             "a",
                             "b",
                             "x",
                             "start",
                             "dpup",
                             "dpdown",
                             "dpleft",
                             "dpright",
                             "leftshoulder",
                             "rightshoulder",
                             "righttrigger"};
constexpr std::array sticks{"leftx", "lefty", "rightx", "righty"};
constexpr std::array typings{"a", "Z", " ", "7", "é", "<b>", "{", "/", "\"", "ん"};
constexpr int longestHold = 15;  // frames

// Random input, one thing at a time. It lets go of all it holds.
class Monkey : Dice {
 public:
  // The same seed at the same frame repeats the same input, while a later monkey command starts at
  // another frame and so gets other numbers.
  explicit Monkey(Driver& driver) : Dice(driver.options().seed + time::frameCount()), driver_(driver) {}

  void act(const std::string& device) {
    constexpr std::array devices{"mouse", "finger", "key", "pad"};
    // Calls itself with one real device and returns, so the pause at the end comes once.
    if (device == "all") return act(pick(devices));
    if (device == "mouse") useMouse();
    if (device == "finger") useFinger();
    if (device == "key") useKey();
    if (device == "pad") usePad();
    linger();
  }

 private:
  void linger() { driver_.step(below(longestHold)); }

  Vec2 anywhere() { return {below(screen::width()), below(screen::height())}; }
  Vec2 somewhereLikely() {
    const std::vector<Vec2> controls = reachableControls();
    // With no controls in reach, or else one time in three, the point is anywhere on the screen.
    return controls.empty() || oneIn(3) ? anywhere() : pick(controls);
  }

  void useMouse() {
    const Vec2 at = somewhereLikely();
    if (oneIn(8)) driver_.input().wheel(float(below(7) - 3));
    oneIn(4) ? driver_.dragMouse(at, anywhere()) : driver_.click(at, oneIn(8));
  }

  void useFinger() {
    const bool twoFingers = oneIn(8);
    if (twoFingers) driver_.holdFinger(somewhereLikely(), 1);
    const Vec2 at = somewhereLikely();
    oneIn(4) ? driver_.dragFinger(at, anywhere()) : driver_.tap(at);
    if (twoFingers) driver_.releaseFinger(1);
  }

  void useKey() {
    if (oneIn(10)) return driver_.type(pick(typings));
    const char* key = pick(keys);
    driver_.holdKey(key);
    linger();
    driver_.holdKey(key, false);
  }

  void usePad() {
    const char* stick = pick(sticks);
    const char* button = pick(buttons);
    // below(5) - 2 runs from -2 to 2, so halving it as a float gives -1, -0.5, 0, 0.5 or 1.
    if (oneIn(3)) driver_.stick(stick, float(below(5) - 2) / 2);
    driver_.holdPad(button);
    linger();
    driver_.input().padAxis(stick, 0);
    driver_.holdPad(button, false);
  }

  Driver& driver_;
};

const ScriptCommand monkey("monkey", [](Driver& driver, Words& words) {
  const std::string device = words.oneOf({"mouse", "finger", "key", "pad", "all"});
  const long end = time::frameCount() + roundToInt(words.number() / Driver::frameTime);
  driver.overruleQuit();
  // The frame count is looked at between acts, so the last act can run past the end.
  for (Monkey monkey(driver); time::frameCount() < end;) monkey.act(device);
});

}  // namespace
}  // namespace mt
