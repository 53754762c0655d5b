/*
 * Lends each tile a pooled visual and takes it back. Initialize attaches one, then lets the
 * derived tile find its parts and bring them into line, in that order, since the second step uses
 * what the first found.
 */
#include "tilegames/drosk/tiles/LevelTiles.h"

#include "engine/Engine.h"
#include "tilegames/drosk/DROSKObjectPool.h"

namespace mt {

REGISTER_COMPONENT(GroundCollider);
REGISTER_COMPONENT(LevelTiles);

void LevelTiles::describe(Type<LevelTiles>& type) {
  type.field("levelTilePrefab", &LevelTiles::levelTilePrefab);
}

void LevelTiles::Initialize() {
  if (!myPrefab) {
    const auto& children = transform().children();
    myPrefab =
        children.empty() ? &DROSKObjectPool::instance()->SpawnObject(levelTilePrefab) : children.front();
    myPrefab->setParent(&transform(), false);
    myPrefab->setLocalPosition({});
    myPrefab->setLocalRotation({});
    // Takes off any mirroring but keeps the size: a scale of -1 becomes 1.
    myPrefab->setLocalScale(glm::abs(myPrefab->localScale()));
    myPrefab->object().setActive(true);
    collectParts();
    InspectorUpdate();
  }
  if (const auto ground = object().getInChildren<GroundCollider>()) ground->levelTile = transform();
}

void LevelTiles::releaseVisual() {
  if (!myPrefab) return;
  // The next tile to borrow this visual would otherwise find its ground taken.
  for (GroundCollider* ground : object().getAllInChildren<GroundCollider>()) ground->occupied = false;
  DROSKObjectPool::instance()->ReleaseObject(*myPrefab);
  // Makes a second release do nothing, and lets Initialize take a visual again.
  myPrefab = nullptr;
}

Ref<Transform> LevelTiles::part(std::string_view path) const {
  const Ref<Object> found = myPrefab->object().child(path);
  return found ? &found->transform() : nullptr;
}

}  // namespace mt
