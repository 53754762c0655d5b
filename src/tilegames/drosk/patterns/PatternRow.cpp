/*
 * Lays pattern copies end to end along z and takes them away again. The running end, counted in
 * tiles, ties the methods together: append places a copy there and moves it on, shift moves it
 * along with the copies, and clear puts it back to zero. Removing a single pattern leaves it
 * alone, so the row never closes up a gap.
 */
#include "tilegames/drosk/patterns/PatternRow.h"

#include "engine/Engine.h"
#include "tilegames/drosk/Bullet.h"
#include "tilegames/drosk/characters/DROSKAIController.h"
#include "tilegames/drosk/patterns/PatternSettings.h"
#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {

Object& PatternRow::append(const Asset<Pattern>& pattern, Transform& container) {
  Object& copy = instantiate(pattern, &container);
  copy.name = pattern->name;
  // The copy's origin goes to the centre of its middle row, the lower one when the count is even.
  // With tiles of 4 units, heading towards -z, a first pattern of 9 rows lands at -4.5 * 4 = -18
  // and the next of 9 at (-9 - 4.5) * 4 = -54.
  const float middleRow = float((pattern->gridZ - 1) / 2) + 0.5f;
  copy.transform().setLocalPosition({0, 0, (newPatternStartZ + sign_ * middleRow) * tileSize()});
  copy.transform().setLocalEulerAngles({0, sign_ > 0 ? 180 : 0, 0});
  newPatternStartZ += sign_ * float(pattern->gridZ);
  for (LevelTiles* tile : copy.getAllInChildren<LevelTiles>()) tile->Initialize();
  placed_.push_back({copy, pattern});
  return copy;
}

void PatternRow::remove(std::size_t index) {
  // A copy of the reference, since erasing the entry would destroy the one in the list.
  const Ref<Object> pattern = placed_.at(index).object;
  placed_.erase(placed_.begin() + std::ptrdiff_t(index));
  // Characters are children of the ground, and would ride into the pool with it.
  for (DROSKCharacterController* character : pattern->getAllInChildren<DROSKCharacterController>()) {
    character->transform().setParent(&pattern->transform());
  }
  for (Bullet* bullet : pattern->getAllInChildren<Bullet>()) bullet->release();
  // Must come before the destroy below, or the borrowed visuals would go with the pattern.
  for (LevelTiles* tile : pattern->getAllInChildren<LevelTiles>()) tile->releaseVisual();
  pattern->setActive(false);
  pattern->destroy();
}

void PatternRow::clear() {
  for (Bullet* bullet : findAll<Bullet>()) bullet->release();
  while (!placed_.empty()) remove(placed_.size() - 1);
  newPatternStartZ = 0;
}

void PatternRow::shift(float z) {
  for (const Placed& placed : placed_) {
    Transform& transform = placed.object->transform();
    transform.setLocalPosition(transform.localPosition() + axis::forward * z);
  }
  // The shift is in units and the running end in tiles, so 8 units with tiles of 4 move it by 2.
  newPatternStartZ += z / tileSize();
}

float PatternRow::endZ() const { return newPatternStartZ * tileSize(); }

std::vector<Vec3> PatternRow::tilePositions() const {
  std::vector<Vec3> positions;
  for (const Placed& placed : placed_) {
    for (const LevelTiles* tile : placed.object->getAllInChildren<LevelTiles>()) {
      positions.push_back(tile->transform().position());
    }
  }
  return positions;
}

Vec3 PatternRow::startPosition() const {
  for (const Placed& placed : placed_) {
    for (const Object* object : placed.object->subtree(Search::ActiveOnly)) {
      if (object->tag == "Start") return standingOn(object->transform().position());
    }
  }
  return standingOn({});
}

}  // namespace mt
