#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace mt {

class Rigidbody;

// A 3D collider's form at the size it has in the world.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

  Kind kind = Kind::Box;
  Vec3 size;  // half extents; for a hull or triangles, the scale of the points
  std::shared_ptr<const std::vector<Vec3>> points;
};

// The base of the colliders that Rigidbody and the casts work with.
class Collider3D : public Collider {
 public:
  static void describe(Type<Collider3D>& type);

  Bounds bounds() const override;
  Component* body() const override;
  Rigidbody* rigidbody() const;
  virtual ColliderShape shape(Vec3 scale) const = 0;
  void noteChange() override;

 private:
  void onDestroy() override;
};

// A box about its centre.
class BoxCollider : public Collider3D {
 public:
  static void describe(Type<BoxCollider>& type);

  Vec3 size() const { return size_; }
  void setSize(Vec3 size) { change(size_, size); }
  ColliderShape shape(Vec3 scale) const override;

 private:
  Vec3 size_{1};
};

// A ball; it grows with the largest of its object's scales.
class SphereCollider : public Collider3D {
 public:
  static void describe(Type<SphereCollider>& type);

  float radius() const { return radius_; }
  void setRadius(float radius) { change(radius_, radius); }
  ColliderShape shape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

// A pill along its object's y axis. The height includes both caps.
class CapsuleCollider : public SphereCollider {
 public:
  static void describe(Type<CapsuleCollider>& type);

  float height() const { return height_; }
  void setHeight(float height) { change(height_, height); }
  ColliderShape shape(Vec3 scale) const override;

 private:
  float height_ = 2;
};

}  // namespace mt
