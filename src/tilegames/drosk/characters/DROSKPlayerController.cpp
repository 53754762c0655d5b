/*
 * Turns stick and pointer input into one-tile steps for the player's character, and handles the
 * goal, hearts, knock-back and the loss of lives. An update runs the base class first, and goes on
 * only while time runs, the character is active and it is not on the goal. It then works out a
 * wanted step, writes it to horizontal and vertical, and calls AttemptMove if the character is
 * idle. Input that comes in the middle of a step waits in queued_.
 */
#include "tilegames/drosk/characters/DROSKPlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "shell/input/TamselHelper.h"
#include "tilegames/drosk/DROSKManager.h"
#include "tilegames/drosk/Effects.h"
#include "tilegames/drosk/patterns/PatternSettings.h"
#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {
namespace {

constexpr float holdToRepeat = 0.3f;  // seconds
constexpr float knockBackReach = 100;

// Both sticks add up, and count from two thirds of the way.
int pushOf(std::string_view left, std::string_view right) {
  // The cast drops the fraction, so a sum of 0.6 gives 0.9 and then 0, while 0.7 gives 1.05 and
  // then 1. The clamp keeps two full sticks, 3.0 before it, from giving a step of three tiles.
  return int(std::clamp((input::axis(left) + input::axis(right)) * 1.5f, -1.01f, 1.01f));
}

int signOf(float value) { return value < 0 ? -1 : 1; }

bool touching() { return TamselHelper::GetInputMode() == TamselHelper::InputMode::TOUCH; }

// In the axes of the pattern that a standing character is on.
Vec3 alongPattern(const GroundCollider& ground, Vec3 direction) {
  return inverted(ground.levelTile->parent()->rotation()) * direction;
}

}  // namespace

REGISTER_COMPONENT(DROSKPlayerController);

void DROSKPlayerController::describe(Type<DROSKPlayerController>& type) {
  type.inherit<DROSKCharacterController>().field("tapToMove", &DROSKPlayerController::tapToMove);
}

Ref<Object> DROSKPlayerController::find() {
  const std::vector<Object*> tagged = findTagged("Player");
  return tagged.empty() ? nullptr : tagged.front();
}

void DROSKPlayerController::onUpdate() {
  DROSKCharacterController::onUpdate();
  if (time::scale() <= 0) return;
  if (!activate) {
    // Input from before the pause must not set off a step once activate is on again.
    queued_ = {};
    pressTime_.reset();
    if (idle && !jumps()) PlayIdleAnimation();
    return;
  }
  if (reachGoal()) return;
  const Step wanted = wantedStep();
  // wantedStep has run by now even if its result is dropped, because it also keeps lastStick_ and
  // pressTime_ up to date. With skipTurn set, horizontal and vertical stay as they were chosen
  // elsewhere, for this one update.
  if (!std::exchange(skipTurn, false)) steer(wanted);
  if (idle) move();
}

bool DROSKPlayerController::reachGoal() {
  if (!parentGroundCollider || parentGroundCollider->object().tag != "Goal") return false;
  // With activate off, the next update returns before it gets here, so the level is not ended
  // again on each frame.
  activate = false;
  if (const auto hub = DROSKManager::instance()) {
    hub->EndLevel();
  } else {
    log::warning("You need the DROSKManager object in your scene to trigger the next level function!");
  }
  return true;
}

DROSKPlayerController::Step DROSKPlayerController::stickStep() const {
  const int across = pushOf("Horizontal", "RHorizontal"), up = pushOf("Vertical", "RVertical");
  // The flip flags go by the pattern's axes and not the stick's: flipHorizontalInput reverses x,
  // which the vertical stick drives.
  return {*flipHorizontalInput ? up : -up, *flipVerticalInput ? -across : across};
}

// One step at the press, and more towards the pointer if it stays down.
DROSKPlayerController::Step DROSKPlayerController::pointerStep() {
  const bool pressed = input::mouseButtonDown(input::leftMouse) && !ui::pointerOverUi();
  if (pressed) pressTime_ = time::now();
  if (!input::mouseButton(input::leftMouse)) pressTime_.reset();
  // A new press counts at once, even in the middle of a step; a held one counts only when idle and
  // after holdToRepeat. A press that began over the UI never sets pressTime_, so holding it does
  // nothing.
  if (!pressTime_ || !(pressed || (idle && time::now() - *pressTime_ > holdToRepeat))) return {};

  const Ray ray = Camera::main()->screenRay(input::mousePosition());
  const Vec3 feet = transform().position();
  // Follows the pointer's ray to the height of the feet. From a height of 10 with the feet at 0
  // and a direction.y of -0.5, that is 20 along the ray.
  const Vec3 offset = ray.at((feet.y - ray.origin.y) / ray.direction.y) - feet;
  // Less than half a tile off on both axes is the character's own tile.
  if (std::max(std::abs(offset.x), std::abs(offset.z)) < tileSize() / 2) return {};
  if (std::abs(offset.x) > std::abs(offset.z))
    return {signOf(*flipHorizontalInput ? -offset.x : offset.x), 0};
  return {0, signOf(*flipVerticalInput ? -offset.z : offset.z)};
}

// A press that comes and goes within a step would be lost, so it is kept for the next.
DROSKPlayerController::Step DROSKPlayerController::wantedStep() {
  const Step stick = stickStep();
  // Keeps an axis only when it has just changed to a push. Going from 0 to -1 gives -1 once;
  // holding it, or letting go, gives 0.
  const Step fresh{stick.x != lastStick_.x ? stick.x : 0, stick.z != lastStick_.z ? stick.z : 0};
  lastStick_ = stick;
  if (fresh && !idle && !continuous()) queued_ = fresh;
  // A tap goes through queued_ even when idle, and the next line then takes it in the same update,
  // ahead of the stick.
  if (const Step tapped = tapToMove ? pointerStep() : Step()) queued_ = tapped;
  return idle && queued_ ? std::exchange(queued_, {}) : stick;
}

void DROSKPlayerController::steer(Step step) {
  // The continuous styles keep their last direction when nothing is pressed. On a diagonal they go
  // along z, whereas the others go along x, since move() clears vertical.
  if (continuous() && !step) return;
  horizontal = continuous() && step.z != 0 ? 0 : step.x;
  vertical = step.z;
}

void DROSKPlayerController::move() {
  if (horizontal != 0) vertical = 0;
  if (horizontal != 0 || vertical != 0) {
    moveTime = touching() ? moveTimeTouchControls : moveTimeDefault;
    AttemptMove();
    // Makes the branch below run once after the last step, and not on every idle update.
    setIdlePosition = true;
  } else if (std::exchange(setIdlePosition, false)) {
    centreOnGround();
    if (!jumps()) PlayIdleAnimation();  // a hop's sound rings out
  }
  if (touching() && input::mouseButtonDown(input::leftMouse) && idle) animate("Prep");
}

void DROSKPlayerController::onTriggerEnter(Collider& other) {
  // knockBackFrom reads the tile that the character holds, so it needs one.
  if (idle && parentGroundCollider) knockBackFrom(other);
  if (other.name() == "heart") {
    ++lives;
    other.object().setActive(false);
    PlayFX(Hearts, other.transform().position());
  }
  DROSKCharacterController::onTriggerEnter(other);
}

void DROSKPlayerController::knockBackFrom(const Collider& other) {
  const Vec3 feet = transform().position();
  const Ray ray{feet, normalized(other.transform().position() - feet)};
  // Only the other's own layer is tested. The reversed normal points into the face that was
  // struck, which gives a straighter answer than the line between centres; that line serves when
  // nothing is hit.
  const auto hit = physics::raycast(ray, knockBackReach, {.layers = {other.object().layer}});
  const Vec3 towards = alongPattern(*parentGroundCollider, hit ? -hit->normal : ray.direction);
  if (std::abs(towards.z) > std::abs(towards.x)) {
    // Steps away along the stronger axis: something towards +z gives a vertical of -1.
    vertical = -signOf(towards.z);
  } else {
    horizontal = -signOf(towards.x);
  }
  AttemptMove();
  setIdlePosition = true;
}

void DROSKPlayerController::LifeLost(int currentLives) {
  DROSKManager::instance()->PlayerLifeLost(currentLives);
  DROSKCharacterController::LifeLost(currentLives);
  start(DisplayDamage());
}

void DROSKPlayerController::CharacterDead() {
  DROSKManager::instance()->PlayerDead();
  DROSKCharacterController::CharacterDead();
}

}  // namespace mt
