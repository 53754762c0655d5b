#pragma once

#include "tilegames/drosk/characters/DROSKCharacterController.h"

namespace mt {

class EnemySpawnPoint;

// An enemy. After each rest it steps to the free neighbour nearest the player, but never straight back.
class DROSKAIController : public DROSKCharacterController {
 public:
  static void describe(Type<DROSKAIController>& type);

  float movementDelay = 0.8f;  // seconds of rest
  Ref<Object> target;
  Ref<EnemySpawnPoint> mySpawnPoint;

 private:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  void takeTurn();
  void decide();

  float currentMovementDelay = 0;
};

// Has its enemy spit at a player who stands straight ahead.
class Slime : public Component {
 public:
  static void describe(Type<Slime>& type);

  float attackTime = 1;  // seconds between shots
  int attackTileRange = 2;
  int bulletRange = 3;     // tiles
  float bulletSpeed = 10;  // units a second
  Ref<Transform> barrel;
  Asset<Template> bullet;

 private:
  void onStart() override;
  void onUpdate() override;
  bool playerInRange() const;

  Ref<DROSKAIController> characterController;
  float timeToFire = 0;
};

}  // namespace mt
