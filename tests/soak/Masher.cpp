/*
 * Feeds a Driver random input frame by frame. play draws how busy the hands are, then a device for
 * each act, and that device's method changes a control before the frame is stepped. The sets of
 * held controls outlast a call to play, so a key or button drawn a second time is released rather
 * than pressed again.
 */
#include "soak/Masher.h"

#include <array>

#include "engine/render/Screen.h"
#include "playtest/Dice.h"
#include "playtest/Driver.h"

namespace mt {
namespace {

// Repeated names weigh more: Space comes up in two of seven draws.
constexpr std::array usualKeys{"Space", "Space", "Return", "Up", "Down", "Left", "Right"};
constexpr std::array otherKeys{"W", "A", "S", "D", "Q", "E", "R",   "F",         "J",          "K",
                               "L", "P", "X", "Z", "1", "2", "Tab", "Backspace", "Left Shift", "Left Ctrl"};
constexpr std::array usualButtons{"a", "a", "dpup", "dpdown", "dpleft", "dpright"};
constexpr std::array otherButtons{"b",           "x",           "y", "leftshoulder", "rightshoulder",
                                  "lefttrigger", "righttrigger"};
constexpr std::array sticks{"leftx", "lefty", "rightx", "righty"};
constexpr float pauseCorner = 0.25f;  // of the screen, at the top left

// True when it is held now.
template <class T>
bool toggle(std::set<T>& held, const T& control) {
  return !held.erase(control) && held.insert(control).second;
}

}  // namespace

Masher::Masher(Driver& driver, Dice& dice, std::vector<std::string> devices, bool pauses)
    : driver_(driver), dice_(dice), devices_(std::move(devices)), pauses_(pauses) {}

void Masher::play(float seconds) {
  // Drawn once per call: 1 acts in each frame, 8 in about one frame of eight.
  const int framesAnAct = dice_.pick(std::array{1, 3, 8});
  for (int frames = roundToInt(seconds / Driver::frameTime); frames > 0; --frames) {
    for (int acts = dice_.oneIn(framesAnAct) ? 1 + dice_.below(2) : 0; acts > 0; --acts) {
      const std::string device = dice_.pick(devices_);
      if (device == "mouse") useMouse();
      if (device == "finger") useFinger();
      if (device == "key") useKey();
      if (device == "pad") usePad();
    }
    driver_.step();
  }
}

Vec2 Masher::somewhere() {
  const std::vector<Vec2> controls = dice_.oneIn(3) ? reachableControls() : std::vector<Vec2>();
  Vec2 at = controls.empty() ? Vec2(dice_.between(0, 1), dice_.between(0, 1))
                             : dice_.pick(controls) / screen::size();
  // y grows upwards, so the top left corner is x below 0.25 and y above 0.75. A spot there moves
  // to the middle.
  if (!pauses_ && at.x < pauseCorner && at.y > 1 - pauseCorner) at = Vec2(0.5f);
  // One less than the size keeps 1 on the last pixel: 1279 on a screen 1280 wide.
  return at * (screen::size() - 1.0f);
}

void Masher::useMouse() {
  if (dice_.oneIn(20)) driver_.input().wheel(dice_.between(-3, 3));
  if (dice_.oneIn(2)) return driver_.input().moveMouse(somewhere());
  const int button = dice_.oneIn(6);
  driver_.input().mouseButton(toggle(mouseButtons_, button), button);
}

void Masher::useFinger() {
  const int finger = dice_.oneIn(8) ? dice_.below(3) : 0;
  // The coin comes first: erase must run only when the finger is really lifted, or a finger still
  // down would be forgotten.
  if (dice_.oneIn(2) && fingers_.erase(finger)) return driver_.input().lift(finger);
  fingers_.insert(finger);
  driver_.input().touch(somewhere(), finger);
}

void Masher::useKey() {
  std::string key = dice_.oneIn(4) ? dice_.pick(otherKeys) : dice_.pick(usualKeys);
  if (pauses_ && dice_.oneIn(8)) key = "Escape";
  driver_.input().key(key, toggle(keys_, key));
}

void Masher::usePad() {
  // The pad may have been unplugged since the last act.
  driver_.plug();
  if (dice_.oneIn(3)) {
    const char* stick = dice_.pick(sticks);
    return driver_.input().padAxis(stick, dice_.oneIn(2) ? 0 : dice_.between(-1, 1));
  }
  std::string button = dice_.oneIn(4) ? dice_.pick(otherButtons) : dice_.pick(usualButtons);
  if (pauses_ && dice_.oneIn(8)) button = "start";
  driver_.input().padButton(button, toggle(buttons_, button));
}

}  // namespace mt
