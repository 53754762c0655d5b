/*
 * Keeps the settings and pending pushes of a 3D body, which Dynamics can reach as a friend. The
 * body is registered there while enabled. Its running colliders are notified whenever it comes,
 * goes or switches detection, because each of these changes how they count.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Dynamics.h"

namespace mt {

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::describe(Type<Rigidbody>& type) {
  type.field("velocity", &Rigidbody::velocity)
      .field("angularVelocity", &Rigidbody::angularVelocity)
      .field("mass", &Rigidbody::mass)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angularDrag)
      .field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("interpolate", &Rigidbody::interpolate)
      .field("freezePosition", &Rigidbody::freezePosition)
      .field("freezeRotation", &Rigidbody::freezeRotation)
      .property("detectCollisions", &Rigidbody::detectCollisions, &Rigidbody::setDetectCollisions)
      .property("isSleeping", &Rigidbody::isSleeping);
}

void Rigidbody::addForce(Vec3 force) {
  if (!isKinematic) force_ += force;
}

void Rigidbody::addImpulse(Vec3 impulse) {
  // Acts on the velocity at once: an impulse of 10 on a mass of 2 adds 5. A mass of zero is
  // skipped, as it cannot be divided by.
  if (!isKinematic && mass > 0) velocity += impulse / mass;
}

void Rigidbody::addTorqueImpulse(Vec3 impulse) {
  if (!isKinematic) torqueImpulse_ += impulse;
}

void Rigidbody::sleep() {
  // Pending pushes are cleared along with the speeds, or they would outlast the call.
  velocity = angularVelocity = force_ = torqueImpulse_ = Vec3(0);
  sleeping_ = sentToSleep_ = true;
}

void Rigidbody::setDetectCollisions(bool detect) {
  // The exchange yields the old value, so setting the same one again disturbs no collider.
  if (std::exchange(detectCollisions_, detect) != detect) noteColliders();
}

void Rigidbody::onEnable() {
  Dynamics::get().add(*this);
  noteColliders();
}

void Rigidbody::onDisable() {
  Dynamics::get().remove(*this);
  noteColliders();
}

void Rigidbody::noteColliders() {
  for (Collider3D* collider : object().getAllInChildren<Collider3D>()) {
    if (collider->running()) collider->noteChange();
  }
}

}  // namespace mt
