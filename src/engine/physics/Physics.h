#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace mt {

struct RayHit {
  Object& object() const { return collider->object(); }

  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// Which colliders a cast or an overlap can find.
struct CastFilter {
  bool accepts(const Collider& collider) const;

  LayerMask layers = LayerMask::all();
  bool triggers = true;
};

namespace physics {

inline const Vec3 defaultGravity{0, -50, 0};
inline const Vec2 gravity2D{0, -9.81f};
inline constexpr float unlimited = 1e6f;

Vec3 gravity();
void setGravity(Vec3 gravity);  // back at the default when the scene is left

// These find 3D colliders as they stand at this moment. A cast misses a collider that it starts in.
std::optional<RayHit> raycast(const Ray& ray, float maxDistance = unlimited, const CastFilter& filter = {});
std::optional<RayHit> linecast(Vec3 from, Vec3 to, const CastFilter& filter = {});
std::optional<RayHit> sphereCast(const Ray& ray, float radius, float maxDistance,
                                 const CastFilter& filter = {});
std::vector<Collider*> overlapSphere(Vec3 center, float radius, const CastFilter& filter = {});

// The nearest 2D collider that the ray passes through, each taken to lie flat at its object's z.
std::optional<RayHit> raycast2D(const Ray& ray, const CastFilter& filter = {});

}  // namespace physics
}  // namespace mt
