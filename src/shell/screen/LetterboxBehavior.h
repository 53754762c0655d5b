#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

class UiRect;

// A panel that can slide left by the width of the screen's cut-out.
class LetterboxBehavior : public Component {
 public:
  static void describe(Type<LetterboxBehavior>& type);

  void moveOffScreen();
  void resetPosition() { targetPosition = {}; }

  Ref<UiRect> SafeAreaRect;
  float speed = 10;  // times the remaining distance, each second

 private:
  void onUpdate() override;

  Vec2 targetPosition{0};
};

}  // namespace mt
