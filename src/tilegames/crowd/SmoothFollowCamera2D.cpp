/*
 * Eases the object toward its target's x and z plus an offset once a frame, while its own height
 * stays as it is.
 */
#include "tilegames/crowd/SmoothFollowCamera2D.h"

#include <algorithm>

#include "engine/Engine.h"

namespace mt {

REGISTER_COMPONENT(SmoothFollowCamera2D);

void SmoothFollowCamera2D::describe(Type<SmoothFollowCamera2D>& type) {
  using Self = SmoothFollowCamera2D;
  type.field("target", &Self::target)
      .field("targetOffset", &Self::targetOffset)
      .field("smoothTime", &Self::smoothTime)
      .field("horizontalMinEnabled", &Self::horizontalMinEnabled)
      .field("horizontalMin", &Self::horizontalMin)
      .field("horizontalMaxEnabled", &Self::horizontalMaxEnabled)
      .field("horizontalMax", &Self::horizontalMax);
}

void SmoothFollowCamera2D::onUpdate() {
  // A paused frame moves nothing, and without a target the object stays put.
  if (!target || time::delta() <= 0) return;
  Vec3 followed = target->position();
  // The limits act before the offset: with horizontalMax 3 and an offset of 2, a target at x 8
  // gives a goal of 5.
  if (horizontalMinEnabled) followed.x = std::max(followed.x, horizontalMin);
  if (horizontalMaxEnabled) followed.x = std::min(followed.x, horizontalMax);
  const Vec3 here = transform().position();
  const Vec3 goal{followed.x + targetOffset.x, here.y, followed.z + targetOffset.z};
  transform().setPosition(smoothDamp(here, goal, velocity, smoothTime, time::delta()));
}

}  // namespace mt
