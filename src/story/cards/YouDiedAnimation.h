#pragma once

#include "engine/core/Component.h"

namespace mt {

// A mock death card: two words slide in from the sides, and a moral fades in under them. It fills the screen.
class YouDiedAnimation : public Component {
 public:
  static void describe(Type<YouDiedAnimation>& type);

  void deathPlay();
  void cheatDeath();  // takes the card away; it can be played again

  Ref<Object> youObj, diedObj, moralObj;

 private:
  void onCreate() override;

  Sequence play();
  void placeWords(float lerpTime);

  float youStartingX = 0, diedStartingX = 0;  // where they come to rest, from the middle
};

}  // namespace mt
