#pragma once

#include "engine/core/Math.h"

// A component derives from these to hear what happens to the colliders of its object, in 3D or 2D. Triggers
// and collisions are also told to the object that carries the collider's body. Only running components hear.
namespace mt {

class Collider;

// Both sides are told, when one of the two colliders is a trigger and one has a body.
class TriggerListener {
 public:
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}  // every later physics step
  virtual void onTriggerExit(Collider& /*other*/) {}  // not when the other was destroyed

 protected:
  ~TriggerListener() = default;
};

struct Collision {
  Collider& other;
  Vec3 point;
  Vec3 normal;  // away from the other
};

// Both sides are told, when two solid colliders touch and one belongs to a body that is not kinematic.
class CollisionListener {
 public:
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}

 protected:
  ~CollisionListener() = default;
};

// The mouse or first finger on the nearest collider that the main camera shows under it.
class ColliderPointerListener {
 public:
  virtual void onMouseEnter() {}
  virtual void onMouseOver() {}  // every frame, the first included
  virtual void onMouseExit() {}
  virtual void onMouseDown() {}
  virtual void onMouseDrag() {}  // every frame between down and up, wherever the pointer is
  virtual void onMouseUp() {}

 protected:
  ~ColliderPointerListener() = default;
};

}  // namespace mt
