/*
 * Lets a loose item be carried, dropped and heard. Holding can begin in onMouseOver, in
 * onTriggerEnter or in RadioHandsController::feelAlong. From then on onLateUpdate keeps the item
 * at the hand, and lets go when the grip opens; an item that is not held is brought back if it
 * strays from its box. The hand reads isHolding and holdingSomething, so these have to change
 * along with holding.
 */
#include "minigames/radio/ItemPickup.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/radio/PlayerController.h"
#include "minigames/radio/RadioHandsController.h"
#include "minigames/radio/RadioSFXPlayer.h"

namespace mt {
namespace {

constexpr float regrabDelay = 0.5f;  // seconds
constexpr Vec3 coinToss{0, 3, 0.5f};
constexpr Vec3 coinSpin{10, 0, 0};

}  // namespace

REGISTER_COMPONENT(ItemPickup);

void ItemPickup::describe(Type<ItemPickup>& type) {
  type.field("playerController", &ItemPickup::playerController, required)
      .field("radioSFXPlayer", &ItemPickup::radioSFXPlayer, required)
      .field("pitchBend", &ItemPickup::pitchBend)
      .field("coin", &ItemPickup::coin)
      .field("coconut", &ItemPickup::coconut)
      .field("hitSound", &ItemPickup::hitSound)
      .field("handTrigger", &ItemPickup::handTrigger, required);
}

void ItemPickup::onStart() {
  handsController = findFirst<RadioHandsController>();
  body_ = object().get<Rigidbody>();
  shape_ = object().get<Collider>();
}

void ItemPickup::onLateUpdate() {
  gameTime += time::delta();
  if (gameTime < RadioHandsController::settlingTime) return;
  dropTime -= time::delta();
  // Half the length of the extents: (0.3, 0.4, 0) has length 0.5 and gives a radius of 0.25.
  const float radius = glm::length(shape_->bounds().extents()) / 2;
  body_->setRotationFrozen(holding);
  holding ? followHand(radius) : stayOnBench(radius);
  // By the grip and not only by the button's release, which the pause menu may have swallowed.
  if (input::buttonUp("Submit") || handsController->combinedInput < RadioHandsController::gripThreshold)
    release();
}

void ItemPickup::followHand(float radius) {
  playerController->holdingSomething = handsController->isHolding = true;
  coconutArmed = coconut;
  const Transform& grip = *handsController->handExactPos;
  transform().setPosition(grip.position() - axis::up * radius);
  transform().setRotation(grip.rotation());
  body_->velocity = body_->angularVelocity = Vec3(0);  // or gravity would build up all through the carry
}

void ItemPickup::stayOnBench(float radius) {
  const Transform& box = *handsController->RespawnOut;
  const Vec3 half = box.localScale() / 2.0f;
  // How far the centre lies outside the box on each axis, negative when inside. With a half size
  // of 1, an item 1.3 away is 0.3 beyond; at a radius of 0.25 it goes back to the middle of the
  // box's top.
  const Vec3 beyond = glm::abs(transform().position() - box.position()) - half;
  if (beyond.x <= radius && beyond.y <= radius && beyond.z <= radius) return;
  transform().setPosition(box.position() + axis::up * half.y);
  body_->velocity = Vec3(0);
}

void ItemPickup::release() {
  if (holding && coin) {
    // onLateUpdate has just frozen the rotation, which would stop the spin. followHand has zeroed
    // the velocities, so the toss starts from rest.
    body_->setRotationFrozen(false);
    body_->addImpulse(coinToss);
    body_->addTorqueImpulse(coinSpin);
  }
  // This also runs for items that are not held, in each frame that the grip is open, so the half
  // second starts to run down only once the grip closes.
  dropTime = regrabDelay;
  holding = handsController->isHolding = false;
}

void ItemPickup::onMouseOver() {
  if (input::buttonDown("Submit") && handsController && !handsController->JoyInputActive &&
      !handsController->handPressingButton) {
    // Only marks the item; followHand raises the shared flags in the late update.
    holding = true;
  }
}

void ItemPickup::onTriggerEnter(Collider& other) {
  if (gameTime < RadioHandsController::settlingTime) return;
  if (&other.object() == handTrigger && handsController->JoyInputActive && dropTime <= 0)
    holding = handsController->isHolding = true;
  if (other.object().tag == "Player") playContactSounds();
}

void ItemPickup::playContactSounds() {
  if (name() == "coin" || name() == "screw") {
    radioSFXPlayer->playRandomCoinScrew();
    log::info("coin or screw");
  }
  if (name() == "wire") radioSFXPlayer->playRandomWire();
  if (name() == "duck") radioSFXPlayer->playRandomDuck();
  if (name() == "charger") radioSFXPlayer->playRandomCharger();
  if (!hitSound) return;
  // Written before each play, so an item without pitchBend sounds at 1.
  hitSound->pitch = pitchBend ? random::range(0.9f, 1.11f) : 1;
  hitSound->play();
}

}  // namespace mt
