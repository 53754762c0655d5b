/*
 * Lays out a level's patterns, spawns the character on them and works out where the camera must
 * start and end to show it all. SetupScene does this in one go and leaves two camera positions
 * behind; onFixedUpdate then slides between them as the character advances. A board that fits the
 * view gives no overflow, and the camera stays put.
 */
#include "tilegames/board/BoardManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "tilegames/drosk/patterns/PatternLoader.h"
#include "tilegames/drosk/patterns/PatternSettings.h"

namespace mt {

REGISTER_COMPONENT(BoardManager);

void BoardManager::describe(Type<BoardManager>& type) {
  type.field("player", &BoardManager::player, required)
      .field("levels", &BoardManager::levels)
      .field("patternParentContainer", &BoardManager::patternParentContainer, required);
}

// The order matters: the character is spawned on a board that already has its patterns, and
// fitCamera measures the tiles that were laid.
void BoardManager::SetupScene(int level) {
  for (const auto& pattern : levels.choose(*PatternLoader::instance(), level)) {
    board.append(pattern, *patternParentContainer);
  }
  activeCharacter = player.spawn(board, *patternParentContainer);
  initialCharacterZPosition = activeCharacter->transform().position().z;
  fitCamera();
}

void BoardManager::fitCamera() {
  constexpr float headroom = 3;  // tiles beyond the far side, for the HUD
  const Camera& camera = *Camera::main();
  Transform& eye = camera.transform();
  eye.setPosition(eye.position() + axis::forward * board.endZ() / 2.0f);

  // How far the camera must go along `way` for the outermost tile, moved by `margin`, to come into view.
  const std::vector<Vec3> tiles = board.tilePositions();
  // Extrapolates from a step of one unit. If the outermost tile is seen at 1.2 and a unit further
  // along at 1.25, the camera must go 0.2 / 0.05 = 4 units; a tile already within 1 gives zero.
  const auto overflow = [&](int viewAxis, Vec3 margin, Vec3 way) {
    const auto seen = [&](Vec3 point) { return camera.worldToViewport(point)[viewAxis]; };
    const Vec3 outermost = std::ranges::max(tiles, {}, seen) + margin * tileSize();
    return way * std::max(seen(outermost) - 1, 0.0f) / (seen(outermost + way) - seen(outermost));
  };
  // Both distances are measured from the centred camera, so it must not move again until they are
  // known.
  const Vec3 along = overflow(0, axis::right + axis::forward, axis::forward);
  const Vec3 upwards = overflow(1, -axis::right * headroom, axis::up);

  boardOverflow = along + upwards != Vec3(0);
  cameraXMaxPosition = eye.position() + along + upwards;
  cameraXMinPosition = eye.position() - along - upwards;
  eye.setPosition(cameraXMaxPosition);
}

void BoardManager::onFixedUpdate() {
  constexpr float panRate = 0.75f;  // a second
  if (!activeCharacter || !boardOverflow) return;
  // Start and end lie in the same direction, so the signs cancel: from 0 towards an end at -20, a
  // character at -10 has progress 0.5.
  const float progress =
      (activeCharacter->transform().position().z - initialCharacterZPosition) / board.endZ();
  // Closes a part of the gap each step, 1.5% for a delta of 0.02, so the camera glides after a
  // character who moves in jumps.
  oldt = lerp(oldt, progress, panRate * time::delta());
  Camera::main()->transform().setPosition(lerp(cameraXMaxPosition, cameraXMinPosition, oldt));
}

void BoardManager::ClearBoard() {
  board.clear();  // with everyone on it
  activeCharacter = nullptr;
}

}  // namespace mt
