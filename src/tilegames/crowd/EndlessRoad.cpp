/*
 * Keeps a stretch of road in front of the runner by adding patterns at its far end and removing
 * the oldest one once it is out of view. extend decides whether to lay, SpawnPattern picks what
 * comes next by a running count, and the entrances of the last pattern are remembered so that the
 * next can be matched to them.
 */
#include "tilegames/crowd/EndlessRoad.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "tilegames/drosk/patterns/PatternLoader.h"
#include "tilegames/drosk/patterns/PatternSettings.h"

namespace mt {

void EndlessRoad::describe(Type<EndlessRoad>& type) {
  type.field("numberOfEasyPatterns", &EndlessRoad::numberOfEasyPatterns)
      .field("numberOfMediumPatterns", &EndlessRoad::numberOfMediumPatterns)
      .field("newSpawnDistance", &EndlessRoad::newSpawnDistance)
      .field("patternSpawnDistance", &EndlessRoad::patternSpawnDistance);
}

void EndlessRoad::extend(float runnerZ, Transform& container) {
  // The road left ahead is compared with two limits, so laying comes in bursts. With the defaults
  // it starts below 30 units and goes on, a pattern a call, until 80 are left.
  laying_ = runnerZ - row.endZ() < (laying_ ? patternSpawnDistance : newSpawnDistance);
  if (!laying_) return;
  const Asset<Pattern> pattern = SpawnPattern();
  row.append(pattern, container);
  lastEntrances_ = pattern->topEntrances;
}

Asset<Pattern> EndlessRoad::SpawnPattern() {
  constexpr int connectorInterval = 5;
  const PatternLoader& loader = *PatternLoader::instance();
  // Connectors count too. With the defaults, 2 to 60 are easy and 61 to 160 medium, save that 5,
  // 10, 15 and so on are connectors.
  const int number = ++numberOfPatternsAdded;
  if (number == 1) return loader.GetStartPattern();
  if (number % connectorInterval == 0) return loader.GetConnectorPattern();
  if (number <= numberOfEasyPatterns) return loader.GetEasyPattern(lastEntrances_);
  if (number <= numberOfEasyPatterns + numberOfMediumPatterns) return loader.GetMediumPattern(lastEntrances_);
  return loader.GetHardPattern(lastEntrances_);
}

void EndlessRoad::dropPassed(const Camera& camera) {
  if (row.placed().empty()) return;
  // Patterns are appended at the far end, so the front of the list is the one furthest behind.
  const PatternRow::Placed& oldest = row.placed().front();
  // The corner that is in view longest: far from the camera, and just past the top edge.
  const Vec3 corner = Vec3(PatternSettings::get().gridX, 0, oldest.pattern->gridZ) / 2.0f + Vec3(1, 0, 1);
  if (camera.worldToViewport(oldest.object->transform().position() - corner * tileSize()).x > 1)
    row.remove(0);
}

}  // namespace mt
