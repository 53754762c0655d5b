#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class UiRect;

// Rolls the credits up its canvas, faster while a key is held, and leads on by the ending that was reached.
class CreditsController : public Component {
 public:
  static void describe(Type<CreditsController>& type);

  Ref<UiRect> CreditsRoot;  // hangs by its top from the bottom of the canvas
  Ref<Object> RovivuGiftRoot;
  float speed = 100;  // units a second

 private:
  void onStart() override;
  void onUpdate() override;

  float speedFactor() const;
  Sequence showGift();
  void TransitionToNextScene();

  std::string romancedDad, endingKey, rovivuEndingKey;
  float timeOfButtonDown = 0;
  bool rolledOut_ = false;
};

}  // namespace mt
