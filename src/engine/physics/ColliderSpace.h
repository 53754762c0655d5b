#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/BulletShapes.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"

struct btDbvtNode;

namespace mt {

// Where a 3D collider stands, and in what shape.
struct Placement {
  Collider3D* collider = nullptr;
  Ref<Component> body;
  Ref<Rigidbody> rigidbody;
  ColliderShape form;
  std::shared_ptr<btCollisionShape> shape;
  Pose pose;
  Bounds bounds;
  btDbvtNode* leaf = nullptr;  // null while it is switched off
  bool stale = false;
  bool awaitsTriggerTest = false;
};

// Every 3D collider, in a tree for casts, overlaps and triggers. Only those that have changed cost time.
// For the physics' own use.
class ColliderSpace {
 public:
  struct Penetration {
    Vec3 normal;  // the way out
    float depth = 0;
  };

  static ColliderSpace& get();
  static ColliderSpace* existing();
  ColliderSpace();
  ~ColliderSpace();

  void noteChange(Collider3D& collider);
  void remove(const Collider3D& collider);

  const Placement* find(const Collider3D& collider);  // null while it is switched off
  std::vector<const Placement*> within(const Bounds& bounds);
  std::optional<RayHit> cast(const Ray& ray, float radius, float maxDistance, const CastFilter& filter);
  std::vector<Collider*> overlapSphere(Vec3 center, float radius, const CastFilter& filter);
  Penetration deepestPenetration(const Collider3D& collider);  // among the solid colliders
  const Contacts& triggerOverlaps();

 private:
  struct Bullet;

  void catchUp();
  void place(Placement& placement);
  void takeOut(Placement& placement);
  Penetration penetration(const Placement& a, const Placement& b);

  std::unique_ptr<Bullet> bullet_;
  std::unordered_map<int, Placement> placements_;  // by collider id, like the lists below
  std::vector<int> stale_;
  std::vector<int> awaitingTriggerTest_;
  Contacts overlaps_;
};

}  // namespace mt
