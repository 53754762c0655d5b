#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace mt {

class Dice;
class Driver;
class Object;

// Knows the way on from any screen, whatever state it was left in, with one device in hand. It may read the
// game but acts only by input, and throws Error when it is stuck. It has no skill at minigames.
class SensiblePlayer {
 public:
  SensiblePlayer(Driver& driver, Dice& dice, std::string device);

  void playFor(float seconds);
  void playUntil(const std::function<bool()>& done);
  // To the next scene.
  void playOn();
  // To the title, by the pause menu where there is one.
  void goToTitle();
  // From a minigame: to the hub if the pause menu offers that, or else to the title.
  void giveUp();
  // From the title.
  void replay(const std::string& minigame);

 private:
  void persist(const std::string& aim, float limit, const std::function<bool()>& done,
               const std::function<void()>& move);
  void moveOn();
  void moveOut(bool toHub);
  void leaveCabinet();
  bool pause(const std::string& button);
  bool closeWindow();
  void useTitle(const std::string& entry);
  void useHub();
  void useChat();
  void useCreator();
  void read();

  bool choose(const std::string& path);
  bool choose(Object* control);
  void moveSelection(Object& towards);
  void pressAt(Vec2 spot);
  void press();
  void cancel();
  bool points() const { return device_ == "mouse" || device_ == "finger"; }

  Driver& driver_;
  Dice& dice_;
  std::string device_;
};

}  // namespace mt
