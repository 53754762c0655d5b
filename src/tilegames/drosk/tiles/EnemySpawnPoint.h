#pragma once

#include <vector>

#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {

class Material;

// A lift that brings enemies up through the floor, one at a time.
class EnemySpawnPoint : public LevelTiles {
 public:
  static void describe(Type<EnemySpawnPoint>& type);

  // Lowers the lift at once and starts the wait again.
  void ResetSpawner();

  float moveUpAmount = 4;
  Asset<Material> spawnLight, clearLight;
  std::vector<Asset<Template>> spawnEnemyTypes;
  int numberOfEnemiesToSpawn = 2;  // alive at once
  float timeBetweenSpawns = 2;     // seconds
  std::vector<Ref<Object>> activeSpawnedEnemies;

 private:
  void onStart() override;
  void onUpdate() override;
  void collectParts() override;
  void InspectorUpdate() override { ResetSpawner(); }

  Sequence Spawn();
  Sequence ResetSpawn();
  Sequence moveHousing(float height, float duration);
  void light(const Asset<Material>& material);

  Ref<Transform> spawnPointTop, spawnPointLights, spawnLift;
  Ref<Object> activeCharacter;
  float currentTimeToSpawn = 0;
  Task spawning;
};

}  // namespace mt
