#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

class UiRect;

// Shakes a UI element about the place where it starts, and holds it there otherwise.
class rectShake : public Component {
 public:
  static void describe(Type<rectShake>& type);

  void Shake(float intensity) { shake_intensity += intensity; }
  // Draws it at its resting place for this frame.
  void CenterForAsec() { centerForAsec = true; }

  float shake_decay = 0;  // intensity lost a second
  float shake_intensity = 0;

 private:
  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;

  Ref<UiRect> rect;
  Vec2 originPosition;
  bool centerForAsec = false;
};

// Shakes a camera while `shake` runs down, and holds it where it was enabled otherwise.
class screenShake : public Component {
 public:
  static void describe(Type<screenShake>& type);

  Ref<Transform> camTransform;  // its own when empty
  float shake = 0;              // seconds left, at a decreaseFactor of 1
  float shakeAmount = 0.7f;     // a radius
  float decreaseFactor = 1;

 private:
  void onEnable() override;
  void onUpdate() override;

  Vec3 originalPos;
};

}  // namespace mt
