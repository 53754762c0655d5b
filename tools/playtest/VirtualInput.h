#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct _SDL_Joystick;

namespace mt {

// A keyboard, mouse, touch screen and controller that exist only as SDL events. It runs no frames.
// Names are SDL's, and points are screen pixels from the bottom left.
class VirtualInput {
 public:
  static constexpr int fingerCount = 10;

  VirtualInput();
  VirtualInput(const VirtualInput&) = delete;
  ~VirtualInput();

  void key(const std::string& name, bool down);
  void type(std::string_view text);

  void moveMouse(Vec2 to);
  void mouseButton(bool down, int button = 0);  // numbered as in Input.h
  void wheel(float notches);

  void touch(Vec2 at, int finger = 0);  // lands there, or slides there when it is down
  void lift(int finger = 0);

  bool plugged() const { return pad_ != nullptr; }
  void plug();
  void unplug();
  void padButton(const std::string& name, bool down);
  void padAxis(const std::string& name, float value);  // as SDL has it: up is negative, triggers rest at 0

  void letGo();  // of everything

  // "pause", "resume", "blur", "focus" or "quit".
  void system(std::string_view what);

 private:
  std::set<std::string> keys_;  // held
  std::set<int> mouseButtons_;
  Vec2 mouse_;
  std::array<std::optional<Vec2>, fingerCount> fingers_;
  _SDL_Joystick* pad_ = nullptr;
  bool padsStarted_ = false;
};

}  // namespace mt
