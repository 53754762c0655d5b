/*
 * Converts vectors and poses between the engine's types and Bullet's and builds Bullet shapes; the
 * forward declarations spare its users Bullet's own headers.
 */
#pragma once

#include <memory>

#include "engine/physics/Colliders.h"

class btCollisionShape;
class btTransform;
class btVector3;

namespace mt {

struct Pose {
  Vec3 position;
  Quat rotation;

  bool operator==(const Pose&) const = default;
};

btVector3 toBullet(Vec3 vector);
btTransform toBullet(const Pose& pose);
Vec3 fromBullet(const btVector3& vector);
Pose fromBullet(const btTransform& transform);

std::shared_ptr<btCollisionShape> makeBulletShape(const ColliderShape& shape);

}  // namespace mt
