/*
 * Recognises balls, props and tickets by name as they touch a lane's triggers, and passes each
 * event on. A launched ball brings its own force to the ramp, scores on leaving a hole and is
 * destroyed when it reaches a ticket eater. The tray follows the props separately, and destroys
 * one when the controller asks for it.
 */
#include "minigames/skeeball/SkeeballTriggers.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/skeeball/SkeeballScoreZoneMaster.h"

namespace mt {
namespace {

// Accepts the name itself or with "(Clone)" after it, and nothing else that merely begins with it.
bool isOrCopies(const Collider& collider, const std::string& name) {
  return collider.name() == name || collider.name() == name + "(Clone)";
}

}  // namespace

REGISTER_COMPONENT(SkeeballBall);
REGISTER_COMPONENT(Ramp);
REGISTER_COMPONENT(SkeeballScoreZone);
REGISTER_COMPONENT(SkeeballEater);
REGISTER_COMPONENT(SkeeballTicketEater);

void SkeeballBall::describe(Type<SkeeballBall>& type) { type.field("ballForce", &SkeeballBall::ballForce); }

void Ramp::onTriggerEnter(Collider& other) {
  // Only spawned copies are kicked; an object named plainly "Ball" is left alone.
  if (other.name() != "Ball(Clone)") return;
  other.object().get<Rigidbody>()->addImpulse({0, other.object().get<SkeeballBall>()->ballForce, 0});
}

void SkeeballScoreZone::describe(Type<SkeeballScoreZone>& type) {
  type.field("scoreZoneMaster", &SkeeballScoreZone::scoreZoneMaster, required)
      .field("pointValue", &SkeeballScoreZone::pointValue)
      .field("scoreSound", &SkeeballScoreZone::scoreSound)
      .field("onScore", &SkeeballScoreZone::onScore);
}

void SkeeballScoreZone::onTriggerExit(Collider& other) {
  if (!isOrCopies(other, "Ball")) return;
  scoreZoneMaster->addPoints(pointValue);
  // The sound is optional, unlike the score master.
  if (scoreSound) scoreSound->play();
  onScore();
}

void SkeeballEater::onTriggerStay(Collider& other) {
  if (!isOrCopies(other, "Ball Big Bottom")) return;
  ballInZone = true;
  // Overwritten at every contact, so with several props in the tray the one reported last is the
  // next to go.
  nextBall = &other.object();
}

void SkeeballEater::destroyBall() {
  // No prop may have reached the tray yet, and then there is nothing to take.
  if (nextBall) nextBall->destroy();
}

void SkeeballTicketEater::onTriggerEnter(Collider& other) {
  if (isOrCopies(other, "Ball") || isOrCopies(other, "skeeball ticket")) other.object().destroy();
}

}  // namespace mt
