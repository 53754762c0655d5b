/*
 * Turns pointer, stick and grip input into a hand over the bench. Each frame onUpdate finds a
 * screen point, casts a ray through it to learn what lies there, reads the grip and then takes one
 * of three poses: pressing, carrying or free. A grab only raises flags, which ItemPickup acts on
 * in its late update. While handPressingButton is up, no grab or press is taken. Two small
 * components at the end turn stick presses into a callback and pose a hand from yPosR.
 */
#include "minigames/radio/RadioHandsController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/Renderer.h"
#include "minigames/radio/ItemPickup.h"
#include "minigames/radio/PlayerController.h"
#include "minigames/radio/RadioZone.h"
#include "shell/input/TamselHelper.h"
#include "state/rig/customCharSkinController.h"

namespace mt {
namespace {

constexpr const char* stickAxes[] = {"RHorizontal", "RVertical", "Horizontal", "Vertical", "RTrigger"};
constexpr float rayLength = 1000;
constexpr float poseBlend = 0.12f;  // seconds
constexpr float quietTime = 1;      // seconds after a line, so that the click that ends it presses nothing
constexpr float firmGrip = 0.5f;
constexpr float touchingDistance = 0.1f;
constexpr float clenchHeight = -0.07f;

constexpr Vec3 buttonTravel{0, -0.02f, 0};
constexpr Vec3 pressingPosition{-730, -210, -5.6f};  // in the space of the hand's parent
constexpr float pressingRate = 14;                   // shares of the way a second

constexpr Vec3 carryAngles{19.2f, -1.8f, 10};
constexpr Vec3 carryOffset{0.02f, 0.275f, -0.15f};
constexpr float carryDepth = 0.7f;  // from the camera
constexpr float carryRate = 80;

}  // namespace

REGISTER_COMPONENT(RadioHandsController);
REGISTER_COMPONENT(RadioStickButton);
REGISTER_COMPONENT(HandAnimController);

void RadioHandsController::describe(Type<RadioHandsController>& type) {
  using Self = RadioHandsController;
  type.field("handCollider", &Self::handCollider, required)
      .field("rayMask", &Self::rayMask, required)
      .field("playerController", &Self::playerController, required)
      .field("skinToneController", &Self::skinToneController, required)
      .field("rightHand", &Self::rightHand, required)
      .field("HandAnim", &Self::HandAnim, required)
      .field("RespawnOut", &Self::RespawnOut, required)
      .field("handUpRightY", &Self::handUpRightY)
      .field("handGrabDownY", &Self::handGrabDownY)
      .field("JoyInputActive", &Self::JoyInputActive)
      .field("xPosR", &Self::xPosR)
      .field("zPosR", &Self::zPosR)
      .field("yPosR", &Self::yPosR)
      .field("moveMultiplier", &Self::moveMultiplier)
      .field("handExactPos", &Self::handExactPos, required)
      .field("TargetDebug", &Self::TargetDebug, required)
      .field("raySource", &Self::raySource, required)
      .field("elbowOrigin", &Self::elbowOrigin, required)
      .field("holdingLimit", &Self::holdingLimit)
      .field("powerButton", &Self::powerButton, required)
      .field("radioZone", &Self::radioZone, required)
      .field("holdTrigger", &Self::holdTrigger, required)
      .field("handMesh", &Self::handMesh, required)
      .method("tryPowerButton", &Self::tryPowerButton)
      .method("ResumeControl", &Self::ResumeControl);
}

void RadioHandsController::onStart() {
  handMesh->material = skinToneController->playerSkinTone;
  const float startZ = rightHand->position().z;
  rightHand->setPosition({0, 0, startZ});
}

// onUpdate hides the cursor whenever handPressingButton is down, so it must be given back here.
void RadioHandsController::onDisable() { cursor::setVisible(true); }

void RadioHandsController::onUpdate() {
  gameTime += time::delta();
  if (!overButton) tween::shake(*raySource, {0.4f, 0, 0.4f}, 0.05f);
  const Vec2 screenPoint = moveScreenPoint();
  const Ray ray = Camera::main()->screenRay(screenPoint);
  // This comes before readGrip, so a grab is judged by the grip of the frame before, while
  // tryPowerButton below gets the overButton found here.
  feelAlong(ray);
  readGrip();
  if (input::mouseButtonDown(input::leftMouse)) tryPowerButton();
  if (canJoyToggle) followDevice();

  holdTrigger->setActive(!isHolding && !overButton);
  const bool leansOnButton =
      !isHolding && overButton && combinedInput > firmGrip && distTest < touchingDistance;
  if (leansOnButton && radioZone->radioReady) start(gameDone());
  // Stays at 0 while the hand is empty, so feelAlong lets a first item through, and then more
  // until holdingLimit is reached.
  holdingTime = isHolding ? holdingTime + time::delta() : 0;

  handCollider->setEnabled(!handPressingButton);
  cursor::setVisible(handPressingButton);
  if (handPressingButton) return posePressing();
  // ItemPickup::release lowers isHolding but not this flag; without this line the hand would stay
  // a fist after letting go.
  if (combinedInput < gripThreshold) playerController->holdingSomething = false;
  playerController->holdingSomething ? poseCarrying(screenPoint) : poseFree(ray);
}

Vec2 RadioHandsController::moveScreenPoint() {
  // A first tap or click must land where it points, although the stick's turn ends only later in the frame.
  if (!JoyInputActive || (canJoyToggle && TamselHelper::PointerInputMode())) return input::mousePosition();
  const float step = moveMultiplier * time::delta();
  // At 0.1 screens a second, a full push on one stick takes 5 seconds from the middle to the edge.
  // Both sticks add up, and the clamp keeps the cursor on the screen.
  xPosR = clamp01(xPosR + (input::axis("RHorizontal") + input::axis("Horizontal")) * step);
  zPosR = clamp01(zPosR + (input::axis("RVertical") + input::axis("Vertical")) * step);
  return Camera::main()->viewportToScreen({xPosR, zPosR});
}

void RadioHandsController::feelAlong(const Ray& ray) {
  const auto hit = physics::raycast(ray, rayLength, {.layers = rayMask});
  distTest = hit ? hit->distance : 0;
  if (!hit) return;
  Object& gotObject = hit->object();
  overButton = &gotObject == powerButton;
  auto* item = gotObject.tryGet<ItemPickup>();
  const bool grabbing =
      combinedInput > gripThreshold && gameTime > settlingTime && holdingTime < holdingLimit;
  if (!item || !item->enabled() || !grabbing || handPressingButton) return;
  item->holding = playerController->holdingSomething = isHolding = true;
}

void RadioHandsController::readGrip() {
  const bool pressed = input::button("Submit") || input::mouseButtonDown(input::leftMouse);
  combinedInput = clamp01(float(pressed) + input::axis("RightTrigger"));
}

void RadioHandsController::followDevice() {
  if (TamselHelper::PointerInputMode()) {
    JoyInputActive = false;
  } else if (std::ranges::any_of(stickAxes, [](const char* name) { return input::axis(name) != 0; })) {
    JoyInputActive = true;
  }
}

void RadioHandsController::tryPowerButton() {
  if (!overButton || isHolding || handPressingButton || timeSinceRaduviAppeared <= quietTime) return;
  // Raised before the zone is told, so that a ResumeControl made during that call is not undone
  // here. It also blocks a second press.
  handPressingButton = true;
  tween::moveLocal(powerButton->transform(), buttonTravel, 0.15f);
  radioZone->powerButton();
  // The button rests at its parent's origin. It is down after 0.15 seconds, stays there until 0.4
  // and is up again at 0.7.
  tween::moveLocal(powerButton->transform(), {}, 0.3f).delay(0.4f);
  if (radioZone->radioReady) start(gameDone());
}

Sequence RadioHandsController::gameDone() {
  co_await seconds(2);
  // Takes control away again even if ResumeControl gave it back during the 2 seconds.
  handPressingButton = true;
  cursor::setVisible(true);
}

void RadioHandsController::posePressing() {
  HandAnim->crossFade("slap", poseBlend);
  // At 60 frames a second each step covers 14 / 60, about 0.23 of what is left, so the hand slows
  // as it arrives.
  rightHand->setLocalPosition(
      lerp(rightHand->localPosition(), pressingPosition, pressingRate * time::delta()));
}

void RadioHandsController::poseCarrying(Vec2 screenPoint) {
  HandAnim->crossFade("fist", poseBlend);
  rightHand->setEulerAngles(carryAngles);
  const Vec3 to = Camera::main()->screenToWorld({screenPoint, carryDepth}) + carryOffset;
  rightHand->setPosition(lerp(rightHand->position(), to, carryRate * time::delta()));
}

void RadioHandsController::poseFree(const Ray& ray) {
  constexpr float levelRayGuard = 0.0001f;
  HandAnim->crossFade(overButton ? "slap" : "neutral", poseBlend);
  // The grab reaches its full depth at half grip. With handUpRightY 0.3, handGrabDownY -0.1 and a
  // grip of 0.25, the height is 0.3 - 0.1 * 0.5 = 0.25.
  const float height = handUpRightY + handGrabDownY * clamp01(2 * combinedInput);
  // Where a ray that points down meets that height: from y 1.25 to 0.25 with direction.y -0.5 it
  // is 1 / 0.5001, about 2 along. The guard keeps a level ray from dividing by zero.
  const Vec3 target = ray.at(std::abs(height - ray.origin.y) / (levelRayGuard - ray.direction.y));
  const Vec3 reach = target - elbowOrigin->position();
  rightHand->setRotation(lookRotation(normalized(Vec3(reach.x, 0, reach.z)), -ray.direction));
  // Must follow the turn, which can swing the grip point: shifting by what handExactPos still
  // lacks puts finger and thumb on the target, not the hand's origin.
  rightHand->setPosition(rightHand->position() + target - handExactPos->position());
  TargetDebug->setPosition(target);
}

void RadioStickButton::describe(Type<RadioStickButton>& type) {
  type.field("hands", &RadioStickButton::hands, required).field("onPress", &RadioStickButton::onPress);
}

void RadioStickButton::onLateUpdate() {
  if (hands->JoyInputActive && (input::buttonDown("UISubmit") || input::buttonDown("RightTrigger")))
    onPress();
}

void HandAnimController::describe(Type<HandAnimController>& type) {
  type.field("gameController", &HandAnimController::gameController, required);
}

void HandAnimController::onUpdate() {
  TEMPY = gameController->yPosR;
  // A yPosR of 0 leaves the hand neutral; -0.08 is below clenchHeight and makes a fist.
  object().get<Animator>()->crossFade(TEMPY < clenchHeight ? "fist" : "neutral", poseBlend);
}

}  // namespace mt
