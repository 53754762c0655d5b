/*
 * Decides what sticks in the radio. When gum enters AddedObject's trigger, its body turns
 * kinematic and its ItemPickup is disabled, so RadioHandsController::feelAlong no longer takes it.
 * Gum reads that disabled ItemPickup as being stuck, and from then on frees the bodies that touch
 * it.
 */
#include "minigames/radio/Gum.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/radio/ItemPickup.h"
#include "shell/kit/Shakes.h"

namespace mt {

REGISTER_COMPONENT(AddedObject);
REGISTER_COMPONENT(Gum);

void AddedObject::describe(Type<AddedObject>& type) {
  type.field("screenShaker", &AddedObject::screenShaker, required);
}

void AddedObject::onTriggerEnter(Collider& other) {
  const Ref<ItemPickup> item = other.object().get<ItemPickup>();
  // Shakes once for each carry: coconutShakeDone disarms the coconut and ItemPickup::followHand
  // arms it again.
  if (other.name() == "coconut" && item->coconut && item->coconutArmed) {
    screenShaker->shakeAmount = 0.02f;
    screenShaker->shake = 0.1f;
    item->coconutShakeDone();
  } else if (other.name() == "gum") {
    other.object().get<Rigidbody>()->isKinematic = true;
    item->setEnabled(false);
  }
}

void Gum::describe(Type<Gum>& type) {
  type.field("itemPickup", &Gum::itemPickup, required)
      .field("gumSoundSource", &Gum::gumSoundSource, required)
      .field("gumSounds", &Gum::gumSounds, required);
}

void Gum::onTriggerEnter(Collider& other) {
  if (itemPickup->enabled() || other.name() == "hand right") return;
  // Not everything that touches the gum needs to have a body.
  if (auto* body = other.object().tryGet<Rigidbody>()) body->isKinematic = false;
}

void Gum::onMouseOver() {
  if (input::buttonDown("Fire1")) gumSoundSource->playOneShot(random::pick(gumSounds));
}

}  // namespace mt
