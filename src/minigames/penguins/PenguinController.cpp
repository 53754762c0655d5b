/*
 * Walks a penguin to the exit in two timed legs and interrupts the walk for idling and for hits.
 * The position follows from a leg's start point and start time, so whatever stops the penguin
 * clears lerpStarted, and the leg begins again from where it stands. A hand that touches it halts
 * it; when that hand leaves or is destroyed, the cool-down begins that sets escaping again.
 * endTransform must be set before onStart, which reads the exit from it and picks a halfway spot
 * from its PenguinCatcher.
 */
#include "minigames/penguins/PenguinController.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/penguins/GameFlow.h"
#include "minigames/penguins/PenguinField.h"
#include "minigames/penguins/PenguinNames.h"

namespace mt {
namespace {

constexpr int idleOdds = 5;  // one check in this many

}  // namespace

REGISTER_COMPONENT(PenguinController);

void PenguinController::describe(Type<PenguinController>& type) {
  using Self = PenguinController;
  type.field("penguinRigid", &Self::penguinRigid, required)
      .field("penguinAnim", &Self::penguinAnim, required)
      .field("escaping", &Self::escaping)
      .field("speed", &Self::speed)
      .field("cooldownTime", &Self::cooldownTime)
      .field("idleCheckTimer", &Self::idleCheckTimer)
      .field("danceTimer", &Self::danceTimer)
      .field("waddleSounds", &Self::waddleSounds, required)
      .field("squeaks", &Self::squeaks, required);
}

void PenguinController::onStart() {
  gameFlow = penguins::gameController()->get<GameFlow>();
  penguinSFX = findObject("SFX")->get<PenguinSFX>();
  penguinAudioSource = object().get<AudioSource>();
  endPosition = endTransform->position();
  halfwayTransform = random::pick(endTransform->object().get<PenguinCatcher>()->penguinHalfwaySpots);
  // These timers count down in place, so their configured lengths are kept for resetting them.
  cooldownTimeStart = cooldownTime;
  idleCheckTimerStart = idleCheckTimer;
  stepSoundInterval = stepSoundIntervalStart = random::range(0.5f, 0.71f);
  randomSqueak = random::range(0, int(squeaks.size()));
}

void PenguinController::onUpdate() {
  // Has to come before escape, which then restarts an idling penguin's leg with no time elapsed,
  // so that walk leaves it in place.
  checkIdle();
  penguinAnim->setBool("shoved", !escaping);
  if (escaping) {
    escape();
    playSteps();
    rightItself();
    if (gameFlow->gameActive) walk();
  }
  coolDown();
  dance();
  // Those lower on the screen are nearer.
  penguinAnim->transform().setLocalPosition({0, 0, transform().position().y});
}

void PenguinController::escape() {
  if (!lerpStarted) resetLerp();
}

void PenguinController::resetLerp() {
  startTime = time::now();
  startPosition = transform().position();
  journeyLength = glm::distance(startPosition, endPosition);
  lerpStarted = true;
}

// spotState is kept, so a penguin stopped on its second leg goes on to the exit and not back to
// the halfway spot.
void PenguinController::halt() { escaping = lerpStarted = false; }

void PenguinController::checkIdle() {
  const char* parameter = gotMoney ? "idle cash state" : "idle state";
  idleCheckTimer -= time::delta();
  if (idleCheckTimer <= 0) {
    idleCheckTimer = idleCheckTimerStart;
    // True for one draw in five, and it holds until the next check, 5 seconds later by default.
    idling = random::range(0, idleOdds) == 0;
    if (!idling) penguinAnim->setInteger(parameter, 0);
    // A stopped penguin may still be sliding: its leg starts where it comes to rest.
    if (!idling && escaping) resetLerp();
  }
  if (!idling) return;
  lerpStarted = false;  // a leg that starts anew in every frame gets nowhere
  penguinAnim->setInteger(parameter, random::range(1, 3));
}

void PenguinController::playSteps() {
  stepSoundInterval -= time::delta();
  if (stepSoundInterval > 0) return;
  stepSoundInterval = stepSoundIntervalStart;
  penguinAudioSource->playOneShot(random::pick(waddleSounds));
}

void PenguinController::rightItself() {
  Transform& body = penguinRigid->transform();
  body.setRotation(lerp(body.rotation(), Quat(1, 0, 0, 0), time::delta()));
}

void PenguinController::walk() {
  // With the exit 10 units off, the halfway spot 5 and a speed of 1, the first leg takes 10
  // seconds and so runs at half speed. A length of zero counts as arrived, which avoids dividing
  // by it.
  const float fracJourney = journeyLength > 0 ? (time::now() - startTime) * speed / journeyLength : 1;
  const Vec3 goal = spotState == 0 ? halfwayTransform->position() : endPosition;
  transform().setPosition(lerp(startPosition, goal, fracJourney));
  if (spotState == 0 && fracJourney >= 1) {
    spotState = 1;
    resetLerp();
  }
}

void PenguinController::coolDown() {
  // A hand that is used up on a penguin never leaves its trigger.
  if (std::erase_if(touchingHands_, [](const Ref<Object>& hand) { return !hand; }) > 0) cooldown = true;
  if (!cooldown) return;
  // The timer is reset only when it runs out, so another hand that leaves in the meantime does not
  // lengthen the wait.
  cooldownTime -= time::delta();
  if (cooldownTime > 0) return;
  cooldownTime = cooldownTimeStart;
  cooldown = false;
  escaping = squeakAvailable = true;
}

void PenguinController::dance() {
  // danceTimer is not reset, so the dance ends once, even if more money comes.
  if (!gotMoney || danceTimer <= 0) return;
  danceTimer -= time::delta();
  if (danceTimer <= 0) penguinAnim->setBool("dance over", true);
}

void PenguinController::onTriggerEnter(Collider& other) {
  // One that is hit in the frame of its arrival has not started yet.
  if (!gameFlow || !penguins::isHand(other.object())) return;
  touchingHands_.emplace_back(other.object());
  halt();
  if (penguins::isMoneyHand(other.object())) {
    gotMoney = true;
    penguinAnim->setBool("get money", true);
  } else if (!std::exchange(gaveHits, true)) {
    // The first ordinary hand sets gaveHits, so later ones stop this penguin again without
    // counting. Money hands do not count here.
    ++gameFlow->hits;
  }
  if (std::exchange(squeakAvailable, false)) {
    penguinSFX->playSlaps();
    penguinAudioSource->playOneShot(squeaks.at(randomSqueak));
  }
}

void PenguinController::onTriggerExit(Collider& other) {
  // A collider that was not recorded on entry is not in the list and starts no cool-down.
  if (std::erase(touchingHands_, &other.object()) > 0) cooldown = true;
}

}  // namespace mt
