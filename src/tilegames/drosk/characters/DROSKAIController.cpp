/*
 * Drives an enemy one tile at a time toward the player, and lets a Slime on the same object shoot.
 * A turn comes when the enemy is idle: it rests, decide picks a direction, and the base class's
 * AttemptMove carries it out. Conveyors and turning tiles set the direction in the base class
 * instead. The Slime reads the target, idle state and barrier test of its controller, and keeps
 * its own timer.
 */
#include "tilegames/drosk/characters/DROSKAIController.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "tilegames/drosk/Bullet.h"
#include "tilegames/drosk/characters/DROSKPlayerController.h"
#include "tilegames/drosk/patterns/PatternSettings.h"
#include "tilegames/drosk/tiles/EnemySpawnPoint.h"

namespace mt {

REGISTER_COMPONENT(DROSKAIController);
REGISTER_COMPONENT(Slime);

void DROSKAIController::describe(Type<DROSKAIController>& type) {
  type.inherit<DROSKCharacterController>().field("movementDelay", &DROSKAIController::movementDelay);
}

void DROSKAIController::onStart() {
  // Starts out full, so the first turn needs no rest.
  currentMovementDelay = movementDelay;
  target = DROSKPlayerController::find();
  DROSKCharacterController::onStart();
}

void DROSKAIController::onDestroy() {
  DROSKCharacterController::onDestroy();
  if (!mySpawnPoint) return;
  // Dead references are swept out along with this enemy.
  std::erase_if(mySpawnPoint->activeSpawnedEnemies,
                [this](const Ref<Object>& enemy) { return !enemy || enemy == &object(); });
}

void DROSKAIController::onUpdate() {
  DROSKCharacterController::onUpdate();
  if (time::scale() <= 0) return;
  if (!activate || !target) return PlayIdleAnimation();
  // The flag is cleared even when the enemy isn't idle, so it costs one frame and no more.
  if (!std::exchange(skipTurn, false) && idle) takeTurn();
}

void DROSKAIController::takeTurn() {
  // On a conveyor there is neither rest nor choice: the direction that reactTo stored is used as
  // it is.
  if (!onSlidingGround) {
    if (currentMovementDelay < movementDelay) {
      currentMovementDelay += time::delta();
      return PlayIdleAnimation();
    }
    decide();
  }
  currentMovementDelay = 0;
  if (horizontal != 0 || vertical != 0) return AttemptMove();
  PlayIdleAnimation();
  centreOnGround();
}

void DROSKAIController::decide() {
  // Along the world's x and z; ties go to the earlier.
  static constexpr std::pair<int, int> neighbours[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
  const Vec3 here = standingOn(transform().parent()->position());
  // Must be read before the reset below. After a step of (1, 0) the barred one is (-1, 0); after a
  // refused step both are 0 and nothing is barred.
  const std::pair back{-horizontal, -vertical};
  float nearest = std::numeric_limits<float>::max();
  horizontal = vertical = 0;
  for (const auto& [x, z] : neighbours) {
    // The search runs along the world's axes, but AttemptMove steps along the pattern's. With a
    // horizontal flip, world x -1 is therefore stored as horizontal 1.
    const std::pair step{*flipHorizontalInput ? -x : x, *flipVerticalInput ? -z : z};
    const Vec3 there = here + Vec3(x, 0, z) * tileSize();
    if (step == back || barrierBetween(here, there)) continue;
    const GroundCollider* ground = groundUnder(there);
    // AttemptMove would accept a tile without ground and walk over the edge, so the enemy has to
    // rule it out here. If no neighbour passes, both directions stay 0 and it rests again.
    if (!ground || ground->occupied || ground->object().tag == "MovingPlatform") continue;
    const float distance = glm::distance(there, target->transform().position());
    if (distance >= nearest) continue;
    nearest = distance;
    std::tie(horizontal, vertical) = step;
  }
}

void Slime::describe(Type<Slime>& type) {
  type.field("attackTime", &Slime::attackTime)
      .field("attackTileRange", &Slime::attackTileRange)
      .field("bulletRange", &Slime::bulletRange)
      .field("bulletSpeed", &Slime::bulletSpeed)
      .field("barrel", &Slime::barrel, required)
      .field("bullet", &Slime::bullet, required);
}

void Slime::onStart() {
  characterController = object().get<DROSKAIController>();
  timeToFire = attackTime;
}

void Slime::onUpdate() {
  // Runs on below zero while there is nobody to hit, so a player who comes into range later is
  // shot at without delay.
  timeToFire -= time::delta();
  const DROSKAIController& enemy = *characterController;
  // A jumper holds its fire in mid-step; a walker may shoot on the move.
  if (timeToFire > 0 || !enemy.target || (!enemy.idle && enemy.jumps()) || !playerInRange()) return;
  if (enemy.barrierBetween(transform().position(), enemy.target->transform().position())) return;
  Bullet::fire(bullet, barrel->position(), barrel->rotation(), float(bulletRange), bulletSpeed);
  timeToFire = attackTime;
}

bool Slime::playerInRange() const {
  constexpr float rounding = 0.01f;  // units
  const Vec3 offset = characterController->target->transform().position() - transform().position();
  const float distance = glm::length(offset);
  // The player is straight ahead if going the same distance along forward ends at the same point.
  // Two tiles ahead gives a gap of 0. One ahead and one to the side is 1.41 tiles off, within a
  // range of 2, but leaves a gap of more than a tile.
  return distance <= float(attackTileRange) * tileSize() + rounding &&
         glm::distance(offset, transform().forward() * distance) <= rounding;
}

}  // namespace mt
