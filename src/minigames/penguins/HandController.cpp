/*
 * Turns the player's input into thrown hands and limits how long those hands last. While GameFlow
 * makes hands available, each frame aims the launcher into toDir, by stick or by pointer, and a
 * press starts a short countdown that onLateUpdate runs down before FireHand launches a template
 * along toDir. From then on the thrown object looks after itself: its HandProjectile destroys it
 * when its time or its hp runs out.
 */
#include "minigames/penguins/HandController.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/scene/Template.h"
#include "minigames/frame/GamePress.h"
#include "minigames/penguins/GameFlow.h"
#include "minigames/penguins/PenguinField.h"
#include "minigames/penguins/PenguinNames.h"
#include "shell/input/TamselHelper.h"

namespace mt {
namespace {

constexpr float handSpeed = 20;    // units a second
constexpr float handLifetime = 5;  // seconds
constexpr float pointerDepth = 50;
constexpr float leastForward = 0.707f;  // of the pointer's aim
constexpr float stickDeadZone = 0.05f;
constexpr float pressNudge = 0.8f;                      // frames of turning that a fresh press adds
constexpr float highestAim = 0.23f, lowestAim = 0.77f;  // 45 degrees either way
constexpr Vec3 squash{0.75f, 1.2f, 0.25f};
constexpr float springRate = 10;  // a second
constexpr int squashFrames = 2;

}  // namespace

REGISTER_COMPONENT(HandController);

void HandController::describe(Type<HandController>& type) {
  using Self = HandController;
  type.field("penguinSFX", &Self::penguinSFX, required)
      .field("handApparatus", &Self::handApparatus, required)
      .field("projectileHand", &Self::projectileHand, required)
      .field("projectileHandMoney", &Self::projectileHandMoney, required)
      .field("arrow", &Self::arrow, required)
      .field("projectileSpawnSpot", &Self::projectileSpawnSpot, required)
      .field("offsetX", &Self::offsetX)
      .field("rotSpeed", &Self::rotSpeed, required)
      .field("TimeHandStop", &Self::TimeHandStop);
}

void HandController::onStart() {
  cursor::setLock(cursor::Lock::Confined);  // until the scene is left
  gameFlow = penguins::gameController()->get<GameFlow>();
}

void HandController::onUpdate() {
  if (gameFlow->handsAvailable) {
    TamselHelper::KeyInputMode() ? aimWithStick() : aimWithPointer();
    // The wait is measured from the last launch, not from the press, because FireHand sets
    // timeSinceHands back to zero.
    if (gamePress() && timeSinceHands > TimeHandStop) fireHandCountdown = squashFrames;
  } else {
    arrow->setActive(false);
  }
  handApparatus->setLocalScale(lerp(handApparatus->localScale(), Vec3(1), springRate * time::delta()));
  timeSinceHands += time::delta();
}

void HandController::aimWithStick() {
  // A rotation and its negative are the same turn.
  const Quat rotation = handApparatus->rotation();
  // For a launcher that faces along x, the quarter turn about y scales the quaternion's x part by
  // cos 45. A tilt of 45 degrees then gives 0.707 * sin 22.5 = 0.27, so the value is 0.5 when
  // level and 0.23 or 0.77 at the limits.
  const float directRotX = (rotation.w < 0 ? -rotation.x : rotation.x) + 0.5f;
  const float push = input::axis("Vertical");
  float turn = 0;
  // Each limit blocks only the turn that would go past it, so the launcher can still come back
  // from either end.
  if (directRotX > highestAim)
    turn -= (push > stickDeadZone ? push : 0) + (input::buttonDown("Vertical") ? pressNudge : 0);
  if (directRotX < lowestAim)
    turn += (push < -stickDeadZone ? -push : 0) + (input::negativeButtonDown("Vertical") ? pressNudge : 0);
  handApparatus->rotate({turn * rotSpeed * time::delta(), 0, 0});
  toDir = handApparatus->forward();
}

void HandController::aimWithPointer() {
  const Vec3 pointer = Camera::main()->screenToWorld({Vec2(TamselHelper::lastInputPosition()), pointerDepth});
  const Vec2 towards = normalized(Vec2(pointer - handApparatus->position()));
  // A pointer above or behind still aims forward: with offsetX 0, one straight overhead gives
  // (0.707, 1), a climb of about 55 degrees.
  toDir = normalized(Vec3(offsetX + std::max(towards.x, leastForward), towards.y, 0));
  handApparatus->setRotation(lookRotation(toDir));
}

// Comes after the easing in onUpdate, so the squash wins. A press sets the countdown to 2: this
// frame leaves 1, the next reaches 0 and throws.
void HandController::onLateUpdate() {
  if (!gameFlow->handsAvailable || fireHandCountdown < 1) return;
  handApparatus->setLocalScale(squash);
  if (--fireHandCountdown == 0) FireHand();
}

void HandController::FireHand() {
  const bool money = gameFlow->moneyAvailable;
  // Penguins and the student tell the two kinds of hand apart by the name of the instance, so the
  // template decides what a throw does.
  const Object& hand = instantiate(money ? projectileHandMoney : projectileHand,
                                   projectileSpawnSpot->position(), Quat(1, 0, 0, 0));
  hand.get<Rigidbody2D>()->velocity = Vec2(toDir) * handSpeed;
  log::info("RIGB rotation is: {}", hand.transform().eulerAngles().z);
  money ? penguinSFX->playMoneyHands() : penguinSFX->playHandNotes();
  timeSinceHands = 0;
}

REGISTER_COMPONENT(HandProjectile);

void HandProjectile::describe(Type<HandProjectile>& type) {
  type.field("hit", &HandProjectile::hit)
      .field("handRigid", &HandProjectile::handRigid, required)
      .field("moneyHand", &HandProjectile::moneyHand)
      .field("hp", &HandProjectile::hp);
}

void HandProjectile::onUpdate() {
  timeSinceCreated += time::delta();
  if (hit) handRigid->isKinematic = false;
  if (hp <= 0 || timeSinceCreated > handLifetime) object().destroy();
}

void HandProjectile::onTriggerEnter(Collider& other) {
  // With 3 hp, the third penguin brings it to 0 and the next onUpdate destroys the hand.
  if (moneyHand && penguins::isPenguin(other.object())) --hp;
}

}  // namespace mt
