/*
 * Moves a capsule in short strides and after each one pushes it out of what it overlaps, deepest
 * first. The steepness of the surface sets the direction of the push and decides whether the
 * capsule counts as grounded.
 */
#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/ColliderSpace.h"

namespace mt {
namespace {
constexpr int mostStrides = 64;
constexpr int mostCorrections = 4;
constexpr float tolerance = 1e-4f;
}  // namespace

REGISTER_COMPONENT(CharacterMover);

void CharacterMover::describe(Type<CharacterMover>& type) {
  type.inherit<CapsuleCollider>()
      .field("slopeLimit", &CharacterMover::slopeLimit)
      .property("isGrounded", &CharacterMover::isGrounded);
}

Component* CharacterMover::body() const { return const_cast<CharacterMover*>(this); }

void CharacterMover::move(Vec3 motion) {
  if (!running()) return;
  // A stride of half the radius cannot carry the capsule's core through a surface.
  const float longestStride = std::max(shape(transform().worldScale()).size.x / 2, tolerance);
  // Radius 0.5 and a motion of 1 give 4 strides. A zero motion still takes one, which refreshes
  // grounded_.
  const int strides = std::clamp(int(std::ceil(glm::length(motion) / longestStride)), 1, mostStrides);
  grounded_ = false;
  for (int i = 0; i < strides; ++i) {
    transform().setPosition(transform().position() + motion / float(strides));
    leaveObstacles();
  }
}

void CharacterMover::leaveObstacles() {
  for (int i = 0; i < mostCorrections; ++i) {
    const auto [normal, depth] = ColliderSpace::get().deepestPenetration(*this);
    if (depth < tolerance) return;
    Vec3 correction = normal * depth;
    // Ground if normal.y reaches cos(slopeLimit), about 0.64 at 50 degrees. Rising by depth /
    // normal.y, say 0.1 / 0.8 = 0.125, clears the depth along the normal.
    if (normal.y >= std::cos(slopeLimit * degToRad)) {
      // Straight up, so that standing on a slope does not slide down it.
      correction = axis::up * (depth / normal.y);
      grounded_ = true;
    } else if (normal.y > 0) {
      const Vec3 level = flattened(normal);
      // Too steep to stand on, so the push stays level and does not lift; dividing by the squared
      // length still clears the full depth.
      correction = level * (depth / glm::dot(level, level));
    }
    transform().setPosition(transform().position() + correction);
  }
}

}  // namespace mt
