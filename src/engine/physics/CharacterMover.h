#pragma once

#include "engine/physics/Colliders.h"

namespace mt {

// An upright capsule that is walked by hand: it slides along walls and stands on slopes. It has no gravity
// of its own, and sets off triggers as a body does.
class CharacterMover : public CapsuleCollider {
 public:
  static void describe(Type<CharacterMover>& type);

  void move(Vec3 motion);
  bool isGrounded() const { return grounded_; }  // after the last move
  Component* body() const override;

  float slopeLimit = 50;  // degrees; anything steeper is a wall

 private:
  void leaveObstacles();

  bool grounded_ = false;
};

}  // namespace mt
