#pragma once

#include "support/MinigameBot.h"

namespace mt {

// Works the hand at the radio bench with whichever device the bot has.
class Repairer {
 public:
  explicit Repairer(MinigameBot& player);  // reads the opening line

  void pickUp(const char* item);
  void carry(const char* item, Vec3 to);
  void putIn(const char* item);
  void fitAllParts();
  void switchOn();

 private:
  struct Way {
    const char *key, *button;
  };

  void reachFor(Vec3 place);
  void slide(const float& cursor, float goal, Way falling, Way rising);
  void grip(bool down);

  MinigameBot& bot;
  Vec2 spot;
  bool gripping = false;
};

// From the opening line until the rank screen is up.
void playRadio(MinigameBot& bot);

}  // namespace mt
