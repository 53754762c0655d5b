#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

// Glides after a target over the ground, at its own height.
class SmoothFollowCamera2D : public Component {
 public:
  static void describe(Type<SmoothFollowCamera2D>& type);

  Ref<Transform> target;
  Vec3 targetOffset;
  float smoothTime = 0.15f;  // seconds
  // Limits of the x that is followed.
  bool horizontalMinEnabled = false, horizontalMaxEnabled = false;
  float horizontalMin = 0, horizontalMax = 0;

 private:
  void onUpdate() override;

  Vec3 velocity;
};

}  // namespace mt
