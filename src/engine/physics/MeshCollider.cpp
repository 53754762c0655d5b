/*
 * Gives a model's solid triangles to physics as a shape, extracting the corners at the first
 * request and sharing them with later shapes.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/Engine.h"
#include "engine/render/Mesh.h"

namespace mt {

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::describe(Type<MeshCollider>& type) {
  type.inherit<Collider3D>().property("model", &MeshCollider::model, &MeshCollider::setModel, required);
}

void MeshCollider::setModel(Asset<Mesh> model) {
  // Without this the next shape would still be made from the old model's corners.
  corners_.reset();
  change(model_, model);
}

ColliderShape MeshCollider::shape(Vec3 scale) const {
  if (!corners_ && model_) corners_ = std::make_shared<std::vector<Vec3>>(model_->solidTriangles());
  if (!corners_ || corners_->empty()) return {};
  const bool convex = isTrigger() || rigidbody();
  return {convex ? ColliderShape::Kind::Hull : ColliderShape::Kind::Triangles, scale, corners_};
}

}  // namespace mt
