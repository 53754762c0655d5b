/*
 * Brings enemies up on a lift and waits between them. Each frame onUpdate counts down, and at zero
 * starts the Spawn task, which makes an enemy, raises the housing, waits until the lift is free
 * and sinks again. While that task runs the countdown rests; ResetSpawner, at its end, sets the
 * wait anew.
 */
#include "tilegames/drosk/tiles/EnemySpawnPoint.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "tilegames/drosk/characters/DROSKAIController.h"
#include "tilegames/drosk/characters/DROSKPlayerController.h"
#include "tilegames/drosk/patterns/PatternSettings.h"

namespace mt {
namespace {

constexpr float restingHeight = -4;
constexpr float riseTime = 1;  // seconds
constexpr float sinkTime = 0.3f;

}  // namespace

REGISTER_COMPONENT(EnemySpawnPoint);

void EnemySpawnPoint::describe(Type<EnemySpawnPoint>& type) {
  type.inherit<LevelTiles>()
      .field("moveUpAmount", &EnemySpawnPoint::moveUpAmount)
      .field("spawnLight", &EnemySpawnPoint::spawnLight)
      .field("clearLight", &EnemySpawnPoint::clearLight)
      .field("spawnEnemyTypes", &EnemySpawnPoint::spawnEnemyTypes, required)
      .field("numberOfEnemiesToSpawn", &EnemySpawnPoint::numberOfEnemiesToSpawn)
      .field("timeBetweenSpawns", &EnemySpawnPoint::timeBetweenSpawns)
      .method("ResetSpawner", &EnemySpawnPoint::ResetSpawner);
}

// A pattern row may have set the tile up already, in which case Initialize only renews the ground
// link. Without a player found here, nothing is ever spawned.
void EnemySpawnPoint::onStart() {
  Initialize();
  activeCharacter = DROSKPlayerController::find();
}

void EnemySpawnPoint::collectParts() {
  spawnPointTop = part("ES_Top");
  spawnPointLights = part("ES_Top/ES_Lights");
  spawnLift = part("ES_Top/ES_Lift");
}

void EnemySpawnPoint::ResetSpawner() {
  spawning.stop();
  spawnPointTop->setLocalPosition({0, restingHeight, 0});
  light(clearLight);
  currentTimeToSpawn = timeBetweenSpawns;
}

void EnemySpawnPoint::light(const Asset<Material>& material) {
  if (spawnPointLights) spawnPointLights->object().get<Renderer>()->material = material;
}

void EnemySpawnPoint::onUpdate() {
  // The limit is on the length of the list, so an enemy counts for as long as its entry stays
  // there.
  if (int(activeSpawnedEnemies.size()) >= numberOfEnemiesToSpawn || !spawning.done() || !activeCharacter)
    return;
  if (currentTimeToSpawn <= 0) {
    spawning = start(Spawn());
    return;
  }
  // The light warns of the coming enemy during the second half of the wait: with 2 seconds between
  // spawns, once less than 1 is left.
  if (currentTimeToSpawn < timeBetweenSpawns / 2) light(spawnLight);
  currentTimeToSpawn -= time::delta();
}

Sequence EnemySpawnPoint::Spawn() {
  Object& made = instantiate(random::pick(spawnEnemyTypes), standingOn(spawnLift->position()), Quat());
  activeSpawnedEnemies.emplace_back(made);
  const Ref<DROSKAIController> enemy = made.get<DROSKAIController>();
  enemy->mySpawnPoint = this;
  // The enemy is held still while it rides, and let go once the housing has arrived.
  enemy->activate = false;
  enemy->CheckGround();  // before the lift has moved from under it

  co_await moveHousing(restingHeight + moveUpAmount, riseTime);
  // The enemy may be gone by the time that the lift is up, so the reference is tested again after
  // the wait.
  if (enemy) enemy->activate = true;
  while (spawnLift->object().get<GroundCollider>()->occupied) co_await nextFrame();
  co_await ResetSpawn();
}

Sequence EnemySpawnPoint::ResetSpawn() {
  co_await moveHousing(restingHeight, sinkTime);
  ResetSpawner();
}

Sequence EnemySpawnPoint::moveHousing(float height, float duration) {
  const Vec3 end{0, height, 0};
  // Each step starts from where the housing is now, not from where it began, so the move is eased
  // and nearly done well before t reaches 1.
  for (float t = 0; t < 1; t += time::delta() / duration) {
    // In a pause t stands still but frames go on. Without this test, a pause at t = 0.5 would
    // still halve the remaining distance every frame.
    if (time::scale() > 0) spawnPointTop->setLocalPosition(lerp(spawnPointTop->localPosition(), end, t));
    co_await nextFrame();
  }
  spawnPointTop->setLocalPosition(end);
}

}  // namespace mt
