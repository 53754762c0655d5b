/*
 * Shakes things by placing them at a random offset from a stored resting place each frame, so that
 * the offsets do not add up. Both components run their strength or time down in onUpdate.
 */
#include "shell/kit/Shakes.h"

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"

namespace mt {

REGISTER_COMPONENT(rectShake);
REGISTER_COMPONENT(screenShake);

void rectShake::describe(Type<rectShake>& type) {
  type.field("shake_decay", &rectShake::shake_decay, required)
      .field("shake_intensity", &rectShake::shake_intensity)
      .method("Shake", &rectShake::Shake)
      .method("CenterForAsec", &rectShake::CenterForAsec);
}

void rectShake::onStart() {
  rect = object().get<UiRect>();
  originPosition = rect->anchoredPosition();
}

void rectShake::onUpdate() {
  if (shake_intensity > 0 && time::scale() > 0) {
    // The radius is a quarter of the intensity, so 8 shakes within 2 units.
    rect->setAnchoredPosition(originPosition + random::insideUnitCircle() * (shake_intensity * 0.25f));
    shake_intensity -= shake_decay * time::delta();
  } else if (!same(rect->anchoredPosition(), originPosition)) {
    rect->setAnchoredPosition(originPosition);
  }
}

void rectShake::onLateUpdate() {
  // This runs after onUpdate has placed the shaken position, and so replaces it for the frame.
  if (std::exchange(centerForAsec, false)) rect->setAnchoredPosition(originPosition);
}

void screenShake::describe(Type<screenShake>& type) {
  type.field("camTransform", &screenShake::camTransform)
      .field("shake", &screenShake::shake)
      .field("shakeAmount", &screenShake::shakeAmount)
      .field("decreaseFactor", &screenShake::decreaseFactor);
}

void screenShake::onEnable() {
  if (!camTransform) camTransform = transform();
  // Read at each enabling, so a camera moved while this was off shakes about its new place.
  originalPos = camTransform->localPosition();
}

void screenShake::onUpdate() {
  camTransform->setLocalPosition(shake > 0 ? originalPos + random::insideUnitSphere() * shakeAmount
                                           : originalPos);
  shake = std::max(shake - time::delta() * decreaseFactor, 0.0f);
}

}  // namespace mt
