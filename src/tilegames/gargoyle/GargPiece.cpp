/*
 * Runs one loose piece from its random start, through being held, turned and flipped, to a try
 * that either locks it or sends it back. Yaw is turned on the piece itself, while the model under
 * it carries a random yaw and the roll, so a try judges the model's combined rotation.
 * gargSelected must come before gargFire, which does nothing until the manager's init is set. The
 * isTrying flag keeps flips and further tries out while a refused piece is on its way.
 */
#include "tilegames/gargoyle/GargPiece.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "shell/input/TamselHelper.h"
#include "tilegames/gargoyle/GargManager.h"
#include "tilegames/gargoyle/GargMover.h"

namespace mt {
namespace {

constexpr Ease ease = Ease::OutExpo;
constexpr float degreesPerUnit = -90;  // of the mouse's travel

// Seconds.
constexpr float moveTime = 0.4f;
constexpr float flipTime = 0.2f;
constexpr float turnTime = 0.1f;
constexpr float shakeTime = 0.2f;

// World units.
constexpr float mouseDepth = 10;
constexpr float flickHeight = 0.75f;
constexpr float mouseTakeOver = 5;
constexpr Vec3 refusalShake{0.1f, 0.6f, 0};

Vec3 mouseInWorld() { return Camera::main()->screenToWorld({input::mousePosition(), mouseDepth}); }

}  // namespace

REGISTER_COMPONENT(GargPiece);

void GargPiece::describe(Type<GargPiece>& type) {
  type.field("Child", &GargPiece::Child, required)
      .field("Piece1", &GargPiece::Piece1, required)
      .field("Piece2", &GargPiece::Piece2, required)
      .field("gargManager", &GargPiece::gargManager, required)
      .field("Selector", &GargPiece::Selector, required)
      .method("StartFlip", &GargPiece::Flip)
      .method("StartTurnLeft", &GargPiece::TurnLeft)
      .method("StartTurnRight", &GargPiece::TurnRight);
}

void GargPiece::onCreate() {
  randRotY = random::range(0, 360);
  startPos = transform().position();
  setRoll(0);
  if (random::value() > 0.5f) FlipQuick();
}

void GargPiece::onUpdate() {
  if (!selected || gargManager->loadedScene) return;
  const bool mouse = TamselHelper::GetInputMode() == TamselHelper::InputMode::MOUSE;
  // Comes before the isTrying test so that the reference points keep up with the mouse during a
  // try. Otherwise the movement made meanwhile would count as a flick afterwards.
  if (mouse && flicked(mouseInWorld())) return Flip();
  if (isTrying) return;
  if (mouse) turnWithMouse(mouseInWorld());
  if (input::mouseButtonDown(input::rightMouse) || input::buttonDown("Vertical")) Flip();
  const int way = horizontal.poll();
  if (way < 0) TurnLeft();
  if (way > 0) TurnRight();
}

// Sideways travel drags the reference height along, so that turning is not taken for a flick.
bool GargPiece::flicked(Vec3 mouse) {
  const float sideways = std::abs(std::exchange(baseRotMove, mouse.x) - mouse.x);
  if (sideways > time::delta() * 10 && !gargManager->WooshSFX->isPlaying())
    gargManager->woosh(0.9f, 1.1f, 0.1f);
  // The height trails slowly when the mouse goes straight up or down, and closes by the sideways
  // share otherwise. From 0 to a mouse height of 1, no sideways travel leaves a gap of nearly 1,
  // which is a flick; 0.5 sideways leaves about 0.5, which is not.
  baseFlipMove = lerp(lerp(baseFlipMove, mouse.y, time::delta() * 0.05f), mouse.y, sideways);
  const bool flick = !isTrying && std::abs(mouse.y - baseFlipMove) > flickHeight;
  if (flick || isTrying) baseFlipMove = mouse.y;
  return flick;
}

void GargPiece::turnWithMouse(Vec3 mouse) {
  if (*GargManager::mouseMove) {
    transform().setLocalEulerAngles({0, degreesPerUnit * mouse.x, 0});
    lastY = mouse.x;
  } else {
    *GargManager::mouseMove = std::abs(mouse.x - lastY) >= mouseTakeOver;
  }
}

void GargPiece::turn(float degrees) {
  *GargManager::mouseMove = false;
  const Vec3 face = Child->forward();
  // Measured on the model, because its random yaw makes the piece's own yaw no guide to where it
  // faces. A model at 100 degrees is first set back by 10, and a left turn then brings it to 180.
  const float rotY = repeat(std::atan2(face.x, face.z) * radToDeg, 360);
  turning.cancel();
  transform().rotate({0, snapToQuarter(rotY), 0});
  log::info("Turning the model from {}, the piece from {}", rotY, transform().eulerAngles().y);
  turning = tween::rotateBy(transform(), {0, degrees, 0}, turnTime, ease);
}

void GargPiece::Flip() {
  if (isTrying) return;
  if (!gargManager->WooshSFX->isPlaying()) gargManager->woosh(0.8f, 0.9f);
  flipping.cancel();
  // The target counts up from flips, not from the present roll, so a flip that interrupts another
  // still ends on a half turn. Interrupted at 90 on the way to 180, it goes on to 360.
  flipping = tween::value(
      *this, roll, 180.0f * ++flips, flipTime, [this](float degrees) { setRoll(degrees); }, ease);
}

void GargPiece::FlipQuick() {
  log::info("FLIPT");
  setRoll(180.0f * ++flips);
}

void GargPiece::setRoll(float degrees) {
  roll = degrees;
  Child->setLocalEulerAngles({0, randRotY, roll});
}

void GargPiece::moveTo(Vec3 place) {
  moving.cancel();
  moving = tween::move(transform(), place, moveTime, ease);
}

void GargPiece::setPickable(bool pickable) { object().get<BoxCollider>()->setEnabled(pickable); }

void GargPiece::gargSelected() {
  Selector->setActive(false);
  Piece1->gargReturn();
  Piece2->gargReturn();
  setPickable(false);
  moveTo({0, *GargManager::startPointY, 0});
  selected = gargManager->init = true;
  // A flick is measured from where the piece was picked up.
  baseRotMove = mouseInWorld().x;
  baseFlipMove = mouseInWorld().y;
}

void GargPiece::gargReturn() {
  if (isLocked) return;
  selected = false;
  setPickable(true);
  moveTo(startPos);
}

void GargPiece::gargFire() {
  if (!gargManager->init || isTrying || isLocked) return;
  if (*GargManager::correctPiece == this && facesTheRightWay(Child->rotation()))
    Lock();
  else
    start(gargTry());
}

Sequence GargPiece::gargTry() {
  isTrying = true;
  moveTo({0, *GargManager::lockPointY, 0});
  // Delayed by 0.2 seconds so that the shake fills the second half of the 0.4 second move and ends
  // with it.
  tween::shake(transform(), refusalShake, shakeTime).delay(moveTime - shakeTime);
  AudioSource& clunk = *gargManager->TryPieceFailSFX;
  clunk.pitch = random::range(0.9f, 1.1f);
  clunk.volume = random::range(0.8f, 1.0f);
  clunk.play();
  co_await seconds(0.5f);
  moveTo({0, *GargManager::startPointY, 0});
  co_await seconds(0.1f);
  isTrying = false;
  Selector->setActive(true);
  // Cuts the lift short after 0.1 of its 0.4 seconds and sends the piece to its starting place.
  gargReturn();
}

void GargPiece::Lock() {
  isLocked = true;
  // A turn or flip still under way would leave it crooked.
  turning.cancel();
  flipping.cancel();
  Child->setLocalEulerAngles(Vec3(0));
  // With the model's own angles cleared, 180 turns its face to negative z, the direction that
  // facesTheRightWay asks for.
  transform().setEulerAngles({0, 180, 0});
  setPickable(false);
  moveTo({0, *GargManager::lockPointY, 0});
  gargManager->PieceFit();
  setEnabled(false);
  Selector->setActive(true);
  // Follows the activation because the cursor's onEnable goes by currentPiece, which may be the
  // piece just fitted.
  Selector->get<GargMover>()->Piece3Set();

  // A source's pitch also bends what it is playing, so it rises before each later fit.
  AudioSource& chime = *gargManager->TryPieceWinSFX;
  if (gargManager->correctCount > 1) chime.pitch *= 2;
  chime.play();
}

}  // namespace mt
