/*
 * Pulls one rectangle towards another with a spring whose momentum carries over between frames.
 * Nothing moves until followTarget is set, directly or after a delay through SetFollowingIn, and a
 * target is given.
 */
#include "shell/kit/FollowTarget.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiRect.h"

namespace mt {
namespace {

constexpr float negligible = 0.01f;

}  // namespace

REGISTER_COMPONENT(FollowTarget);

void FollowTarget::describe(Type<FollowTarget>& type) {
  type.field("speed", &FollowTarget::speed)
      .field("dampen", &FollowTarget::dampen)
      .field("rectTransform", &FollowTarget::rectTransform, required)
      .field("target", &FollowTarget::target)
      .field("followTarget", &FollowTarget::followTarget);
}

void FollowTarget::Init(UiRect* targetIn) { target = targetIn; }

Sequence FollowTarget::SetFollowingIn(float delay, bool flag) {
  co_await seconds(delay);
  followTarget = flag;
}

void FollowTarget::onLateUpdate() {
  if (!followTarget || !target) return;
  Transform& follower = rectTransform->transform();
  const Vec2 gap(follower.position() - target->transform().position());
  // With a gap of 100, a speed of 0.1 and a frame of 0.02 s, a resting follower gains -0.2 and
  // keeps -0.15 after damping.
  momentum = (momentum - gap * speed * time::delta()) * dampen;
  if (glm::length(gap) <= negligible) return;
  // Emptying landingSFX as it is read makes the clip play once.
  if (landingSFX) object().get<AudioSource>()->playOneShot(std::exchange(landingSFX, nullptr), 0.7f);
  if (std::abs(momentum.x) > negligible || std::abs(momentum.y) > negligible) {
    follower.setPosition(follower.position() + Vec3(momentum, 0));
  }
}

}  // namespace mt
