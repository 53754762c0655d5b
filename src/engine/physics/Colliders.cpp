/*
 * Works out the shape of each kind of 3D collider at its size in the world, and ties it to
 * ColliderSpace, which hears of changes and destruction and supplies the bounds. The shapes use
 * absolute scales, so a mirrored object has the same one.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/ColliderSpace.h"
#include "engine/physics/Rigidbody.h"

namespace mt {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider3D::describe(Type<Collider3D>& type) { type.inherit<Collider>(); }

Bounds Collider3D::bounds() const {
  const Placement* placement = ColliderSpace::get().find(*this);
  // One that is switched off has no placement and gets a box without size at its object's
  // position.
  return placement ? placement->bounds : Bounds{transform().position(), transform().position()};
}

Component* Collider3D::body() const { return rigidbody(); }

Rigidbody* Collider3D::rigidbody() const {
  Rigidbody* nearest = object().getInParents<Rigidbody>();
  // When the nearest body is switched off the answer is null; the search does not go on to one
  // further up.
  return nearest && nearest->running() ? nearest : nullptr;
}

void Collider3D::noteChange() { ColliderSpace::get().noteChange(*this); }
void Collider3D::onDestroy() { ColliderSpace::get().remove(*this); }

void BoxCollider::describe(Type<BoxCollider>& type) {
  type.inherit<Collider3D>().property("size", &BoxCollider::size, &BoxCollider::setSize);
}

ColliderShape BoxCollider::shape(Vec3 scale) const {
  return {ColliderShape::Kind::Box, glm::abs(size_ * scale) / 2.0f};
}

void SphereCollider::describe(Type<SphereCollider>& type) {
  type.inherit<Collider3D>().property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

ColliderShape SphereCollider::shape(Vec3 scale) const {
  const Vec3 radii = glm::abs(scale * radius_);
  return {ColliderShape::Kind::Sphere, Vec3(std::max({radii.x, radii.y, radii.z}))};
}

void CapsuleCollider::describe(Type<CapsuleCollider>& type) {
  type.inherit<SphereCollider>().property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
}

ColliderShape CapsuleCollider::shape(Vec3 scale) const {
  scale = glm::abs(scale);
  const float across = radius() * std::max(scale.x, scale.z);
  // Half the height, but at least the radius: radius 0.5 and height 0.6 at scale 1 give 0.5, a
  // ball.
  return {ColliderShape::Kind::Capsule, {across, std::max(across, height_ * scale.y / 2), across}};
}

}  // namespace mt
