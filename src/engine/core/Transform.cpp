/*
 * Keeps a tree of placements and works out world matrices from local values on demand. A local
 * setter stores its value and marks the transform and everything below it stale; worldMatrix
 * rebuilds the cached matrix at the next read, parents first. World setters convert into the
 * parent's space and pass on to the local ones. Changes of parent or order edit the sibling list,
 * which is the parent's children or the world's roots.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Type.h"
#include "engine/core/World.h"

namespace mt {
namespace {

// An axis that is squashed flat cannot be undone; it counts as unscaled.
Vec3 divided(Vec3 value, Vec3 scale) {
  for (int i = 0; i < 3; ++i) value[i] /= std::abs(scale[i]) > 1e-12f ? scale[i] : 1;
  return value;
}

}  // namespace

REGISTER_COMPONENT(Transform);

void Transform::describe(Type<Transform>& type) {
  // "position" is the offset from the origin, not the full local position, so writing it leaves
  // the origin alone.
  type.property("position", &Transform::offset, &Transform::setOffset)
      .property("rotation", &Transform::localEulerAngles, &Transform::setLocalEulerAngles)
      .property("scale", &Transform::localScale, &Transform::setLocalScale)
      .property("worldPosition", &Transform::position, &Transform::setPosition)
      .property("active", &Transform::objectActive, &Transform::setObjectActive)
      .method("SetActive", &Transform::setObjectActive);
}

bool Transform::objectActive() const { return object().activeSelf(); }
void Transform::setObjectActive(bool active) { object().setActive(active); }

std::vector<Transform*>& Transform::siblings() const {
  return parent_ ? parent_->children_ : World::get().roots();
}

void Transform::tell(void (Component::*callback)()) const {
  // The size is read anew each round because a callback may add components.
  const auto& components = object().components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    component.guarded([&] { (component.*callback)(); });
  }
}

void Transform::setParent(Transform* parent, bool keepWorldPlacement) {
  if (parent == parent_) return;
  if (parent && parent->isUnder(*this)) throw Error("{} cannot go under itself", object().path());
  // World values must be read before the links change. Reading them also clears stale_, so the
  // invalidate below cannot return early and moved is raised.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 size = worldScale();
  const Transform* former = parent_;

  // Searched from the back: it is mostly the newest object that moves.
  std::vector<Transform*>& old = siblings();
  // The transform must be in this list; base() points one past the match, hence the - 1.
  old.erase(std::find(old.rbegin(), old.rend(), this).base() - 1);
  parent_ = parent;
  siblings().push_back(this);
  invalidate();
  tell(&Component::onParentChanged);
  if (keepWorldPlacement) {
    // The world size is divided by the new parent's: 6 under a parent of 2 becomes 3.
    setLocalScale(parent ? divided(size, parent->worldScale()) : size);
    setRotation(worldRotation);
    setPosition(worldPosition);
  }
  if (former) former->tell(&Component::onChildrenChanged);
  if (parent) parent->tell(&Component::onChildrenChanged);
  object().refreshActive();
}

bool Transform::isUnder(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

int Transform::siblingIndex() const { return int(std::ranges::find(siblings(), this) - siblings().begin()); }

void Transform::setSiblingIndex(int index) {
  std::vector<Transform*>& all = siblings();
  std::erase(all, this);
  // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C.
  all.insert(all.begin() + std::clamp(index, 0, int(all.size())), this);
  if (parent_) parent_->tell(&Component::onChildrenChanged);
}

void Transform::invalidate() {
  // A stale transform has only stale descendants, since worldMatrix refreshes the parent before it
  // clears a child's flag. Nothing below is missed by stopping here.
  if (stale_) return;
  stale_ = true;
  moved.raise();
  for (Transform* child : children_) child->invalidate();
}

void Transform::setOrigin(Vec2 origin) {
  if (std::exchange(origin_, origin) != origin) invalidate();
}

void Transform::setOffset(Vec3 offset) {
  if (std::exchange(offset_, offset) != offset) invalidate();
}

void Transform::setLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) invalidate();
}

void Transform::setLocalRotation(Quat rotation) {
  rotation = glm::normalize(rotation);
  if (std::exchange(rotation_, rotation) != rotation) invalidate();
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }

Vec3 Transform::worldScale() const {
  if (!parent_) return scale_;
  const Mat4& world = worldMatrix();
  const Quat turn = rotation();
  // Measured along the turned axes, so a mirrored axis keeps its minus sign, which a column's
  // length would lose.
  return {glm::dot(Vec3(world[0]), turn * axis::right), glm::dot(Vec3(world[1]), turn * axis::up),
          glm::dot(Vec3(world[2]), turn * axis::forward)};
}

void Transform::setPosition(Vec3 position) {
  setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
  setLocalRotation(parent_ ? inverted(parent_->rotation()) * rotation : rotation);
}

void Transform::rotateAround(Vec3 point, Vec3 around, float degrees) {
  const Quat turn = angleAxis(degrees, around);
  setPosition(point + turn * (position() - point));
  setRotation(turn * rotation());
}

void Transform::lookAt(Vec3 point, Vec3 worldUp) {
  if (!same(point, position())) setRotation(lookRotation(point - position(), worldUp));
}

const Mat4& Transform::worldMatrix() const {
  if (stale_) {
    world_ = composeMatrix(localPosition(), rotation_, scale_);
    if (parent_) world_ = parent_->worldMatrix() * world_;
    stale_ = false;
  }
  return world_;
}

Vec3 Transform::toLocal(Vec3 worldPoint) const {
  // Undoes each level from the root down without inverting a matrix, so an axis of zero scale
  // causes no division by zero. At position 1 with scale 2, world 5 becomes 2.
  const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
  return divided(inverted(rotation_) * (inParent - localPosition()), scale_);
}

}  // namespace mt
