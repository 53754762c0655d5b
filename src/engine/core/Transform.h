#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

// Every object's place in the tree and in space. Its fields "position", "rotation" (Euler angles) and "scale"
// are the local ones.
class Transform final : public Component {
 public:
  static void describe(Type<Transform>& type);

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  void setParent(Transform* parent, bool keepWorldPlacement = true);
  bool isUnder(const Transform& ancestor) const;  // true for itself
  int siblingIndex() const;
  void setSiblingIndex(int index);  // clamped

  Vec3 localPosition() const { return offset_ + Vec3(origin_, 0); }
  Quat localRotation() const { return rotation_; }
  Vec3 localEulerAngles() const { return toEuler(rotation_); }
  Vec3 localScale() const { return scale_; }
  void setLocalPosition(Vec3 position) { setOffset(position - Vec3(origin_, 0)); }
  void setLocalRotation(Quat rotation);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
  void setLocalScale(Vec3 scale);

  // The local position is origin + offset. Anchoring moves the origin, which is zero otherwise.
  Vec2 origin() const { return origin_; }
  Vec3 offset() const { return offset_; }
  void setOrigin(Vec2 origin);
  void setOffset(Vec3 offset);

  Vec3 position() const { return Vec3(worldMatrix()[3]); }
  Quat rotation() const;
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  Vec3 worldScale() const;  // ignores skew
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }

  Vec3 right() const { return rotation() * axis::right; }
  Vec3 up() const { return rotation() * axis::up; }
  Vec3 forward() const { return rotation() * axis::forward; }

  void translate(Vec3 alongOwnAxes) { setPosition(position() + rotation() * alongOwnAxes); }
  void rotate(Vec3 degreesAboutOwnAxes) { setLocalRotation(rotation_ * fromEuler(degreesAboutOwnAxes)); }
  void rotateAround(Vec3 point, Vec3 around, float degrees);
  void lookAt(Vec3 point, Vec3 worldUp = axis::up);

  const Mat4& worldMatrix() const;
  Vec3 toWorld(Vec3 localPoint) const { return Vec3(worldMatrix() * Vec4(localPoint, 1)); }
  Vec3 toLocal(Vec3 worldPoint) const;

  // Raised by the first move since the world matrix was last read. Handlers must only take note.
  Event<> moved;

 private:
  friend class Object;
  friend class World;

  bool objectActive() const;
  void setObjectActive(bool active);
  void invalidate();
  std::vector<Transform*>& siblings() const;
  void tell(void (Component::*callback)()) const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec2 origin_;
  Vec3 offset_;
  Quat rotation_;
  Vec3 scale_{1};
  mutable Mat4 world_;
  mutable bool stale_ = true;
};

}  // namespace mt
