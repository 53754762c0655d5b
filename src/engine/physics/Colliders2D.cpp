/*
 * Describes 2D colliders by an outline in world space, either corners or one point with a radius,
 * from which the bounds follow. Changes are passed on to World2D.
 */
#include "engine/physics/Colliders2D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/World2D.h"

namespace mt {

REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(CircleCollider2D);

void Collider2D::describe(Type<Collider2D>& type) { type.inherit<Collider>(); }

Bounds Collider2D::bounds() const {
  const auto [points, radius] = outline();
  // Needs at least one point, so an outline must not be empty.
  Vec2 low = points.front(), high = low;
  for (Vec2 point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const float z = transform().position().z;
  // The box has no thickness: both corners take the z of the object.
  return {Vec3(low - radius, z), Vec3(high + radius, z)};
}

Component* Collider2D::body() const {
  Rigidbody2D* nearest = object().getInParents<Rigidbody2D>();
  return nearest && nearest->running() ? nearest : nullptr;
}

void Collider2D::noteChange() { World2D::get().noteChange(*this); }

void BoxCollider2D::describe(Type<BoxCollider2D>& type) {
  type.inherit<Collider2D>().property("size", &BoxCollider2D::size, &BoxCollider2D::setSize);
}

Collider2D::Outline BoxCollider2D::outline() const {
  Outline outline;
  // Counterclockwise in the collider's own space. With size (2, 1) and no offset, corner (1, -1)
  // lies at (1, -0.5) before the transform turns, scales and moves it.
  for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    outline.points.emplace_back(transform().toWorld(center() + Vec3(corner * size_ / 2.0f, 0)));
  }
  return outline;
}

void CircleCollider2D::describe(Type<CircleCollider2D>& type) {
  type.inherit<Collider2D>().property("radius", &CircleCollider2D::radius, &CircleCollider2D::setRadius);
}

Collider2D::Outline CircleCollider2D::outline() const {
  const Vec3 radii = glm::abs(transform().worldScale() * radius_);
  // The radius is already in world units, as scaling one point cannot carry it.
  return {{Vec2(transform().toWorld(center()))}, std::max(radii.x, radii.y)};
}

}  // namespace mt
