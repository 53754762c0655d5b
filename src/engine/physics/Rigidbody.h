#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

// Has physics move its object, with the 3D colliders on and below it as its shape. To place it, set its
// transform.
class Rigidbody : public Component {
 public:
  static void describe(Type<Rigidbody>& type);

  void addForce(Vec3 force);  // acts during the next step
  void addImpulse(Vec3 impulse);
  void addTorqueImpulse(Vec3 impulse);

  // Stops it, until it is pushed, moved or given a velocity.
  void sleep();
  bool isSleeping() const { return sleeping_; }
  void setRotationFrozen(bool frozen) { freezeRotation.fill(frozen); }

  bool detectCollisions() const { return detectCollisions_; }
  // Off, its colliders count as disabled.
  void setDetectCollisions(bool detect);

  Vec3 velocity;
  Vec3 angularVelocity;  // radians a second
  float mass = 1;
  float drag = 0;  // the share of its speed lost in a second, roughly
  float angularDrag = 0.05f;
  float maxAngularVelocity = 100;
  bool useGravity = true;
  bool isKinematic = false;              // moved by hand only; it pushes other bodies and sets off triggers
  bool interpolate = false;              // shown between its last two steps, for a body that a camera follows
  std::array<bool, 3> freezePosition{};  // along the world's x, y and z
  std::array<bool, 3> freezeRotation{};

 private:
  friend class Dynamics;

  void onEnable() override;
  void onDisable() override;
  void noteColliders();

  Vec3 force_;
  Vec3 torqueImpulse_;
  bool sleeping_ = false;
  bool sentToSleep_ = false;  // since the last step
  bool detectCollisions_ = true;
};

}  // namespace mt
