#pragma once

#include <deque>
#include <functional>
#include <string>

#include "playtest/Dice.h"
#include "soak/SensiblePlayer.h"
#include "support/MinigameBot.h"

namespace mt {

// The game on an empty data folder, and all that may happen to it. One seed always plays the same way.
class Soak {
 public:
  explicit Soak(std::uint64_t seed);
  // Runs `play`, restarts once more and quits. Gives what went wrong and what led up to it, or nothing.
  std::string attempt(const std::function<void()>& play);

  // A run that has come as far as the hub.
  void skipOpening();
  // One spell of random input, of reading or of doing nothing, now and then with a mishap in it.
  void fidget();
  // The same for a minigame: it goes on long, and is rarely paused.
  void playMinigame();
  // Lets a bot play a minigame that has just loaded, to places that chance would not reach.
  void playWell(float seconds);
  // Quits or loses power, starts again, and reads every save.
  void restart();
  // With any one device.
  SensiblePlayer player();

  static bool inMinigame();
  float played() const;  // seconds, over all restarts

  Dice dice;
  MinigameBot game;

 private:
  void mash(float seconds, bool pauses);
  void mishap();
  void resize();
  void checkSurroundings();
  void checkSaves();
  void note(const std::string& what);

  std::deque<std::string> trail_;
  float playedBefore_ = 0;
};

}  // namespace mt
