/*
 * Registers a 2D body with World2D while it is enabled and marks the running colliders on and
 * below it, which the world then fits again at its next step or raycast.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/Engine.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/World2D.h"

namespace mt {

REGISTER_COMPONENT(Rigidbody2D);

void Rigidbody2D::describe(Type<Rigidbody2D>& type) {
  type.field("velocity", &Rigidbody2D::velocity)
      .field("angularVelocity", &Rigidbody2D::angularVelocity)
      .field("mass", &Rigidbody2D::mass)
      .field("drag", &Rigidbody2D::drag)
      .field("angularDrag", &Rigidbody2D::angularDrag)
      .field("gravityScale", &Rigidbody2D::gravityScale)
      .field("isKinematic", &Rigidbody2D::isKinematic)
      .field("freezeRotation", &Rigidbody2D::freezeRotation);
}

void Rigidbody2D::onEnable() {
  World2D::get().add(*this);
  noteColliders();
}

void Rigidbody2D::onDisable() {
  // Removal drops the fixtures that the body held. The note that follows has them made again, on
  // the scenery or another body.
  World2D::get().remove(*this);
  noteColliders();
}

void Rigidbody2D::noteColliders() {
  for (Collider2D* collider : object().getAllInChildren<Collider2D>()) {
    if (collider->running()) collider->noteChange();
  }
}

}  // namespace mt
