/*
 * Turns an object about z between a default and a rotated angle, easing in onUpdate towards the
 * target that rotateToTarget picks.
 */
#include "shell/kit/ThumbRotateBehavior.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace mt {

REGISTER_COMPONENT(ThumbRotateBehavior);

void ThumbRotateBehavior::describe(Type<ThumbRotateBehavior>& type) {
  using Self = ThumbRotateBehavior;
  type.field("defaultZ", &Self::defaultZ)
      .field("rotatedZ", &Self::rotatedZ)
      .field("randomizeOnStart", &Self::randomizeOnStart)
      .field("rotatedMin", &Self::rotatedMin)
      .field("rotatedMax", &Self::rotatedMax)
      .field("hoverSound", &Self::hoverSound)
      .method("rotateToTarget", &Self::rotateToTarget)
      .method("Stop", &Self::Stop)
      .method("Go", &Self::Go);
}

void ThumbRotateBehavior::onStart() {
  targetZ = defaultZ;
  // Drawn once, so the object keeps the same random lean for each later turn.
  if (randomizeOnStart) rotatedZ = random::range(rotatedMin, rotatedMax);
}

void ThumbRotateBehavior::onUpdate() {
  if (!following_) return;
  const float z = lerpAngle(transform().eulerAngles().z, targetZ, time::delta() * 15);
  // Within 0.1 degrees it takes the exact target, which easing alone would only approach.
  transform().setEulerAngles({0, 0, std::abs(deltaAngle(z, targetZ)) < 0.1f ? targetZ : z});
}

void ThumbRotateBehavior::rotateToTarget(bool flag) {
  if (flag && following_ && hoverSound) object().get<AudioSource>()->playOneShot(hoverSound);
  targetZ = flag ? rotatedZ : defaultZ;
}

void ThumbRotateBehavior::Stop() {
  following_ = false;
  // targetZ is left unchanged, so easing towards it resumes once following_ is set again.
  transform().setEulerAngles({0, 0, defaultZ});
}

}  // namespace mt
