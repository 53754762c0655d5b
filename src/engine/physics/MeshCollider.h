#pragma once

#include "engine/physics/Colliders.h"
#include "engine/scene/Resources.h"

namespace mt {

class Mesh;

// The solid triangles of a model. As a trigger or on a Rigidbody it is their convex hull.
class MeshCollider : public Collider3D {
 public:
  static void describe(Type<MeshCollider>& type);

  const Asset<Mesh>& model() const { return model_; }
  void setModel(Asset<Mesh> model);
  ColliderShape shape(Vec3 scale) const override;

 private:
  Asset<Mesh> model_;
  mutable std::shared_ptr<const std::vector<Vec3>> corners_;
};

}  // namespace mt
