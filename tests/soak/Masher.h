#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace mt {

class Dice;
class Driver;

// Random input with both hands: controls are held across each other, and several may change in one frame.
class Masher {
 public:
  // Unless it `pauses`, it keeps off the pause menu's controls, and so gets far into a minigame.
  Masher(Driver& driver, Dice& dice, std::vector<std::string> devices, bool pauses);

  void play(float seconds);  // it leaves controls held

 private:
  void useMouse();
  void useFinger();
  void useKey();
  void usePad();
  Vec2 somewhere();

  Driver& driver_;
  Dice& dice_;
  std::vector<std::string> devices_;
  bool pauses_;
  std::set<std::string> keys_, buttons_;  // held
  std::set<int> mouseButtons_, fingers_;
};

}  // namespace mt
