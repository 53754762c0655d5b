/*
 * Moves a platform to and fro along a rail that is stretched to fit its path. Once the visual is
 * set up, Shuttle runs without end: it picks a target, moves there, waits and picks the other end.
 * All positions are local and along x; a vertical platform is the same thing with the whole tile
 * turned by 90 degrees.
 */
#include "tilegames/drosk/tiles/MovingPlatform.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "tilegames/drosk/patterns/PatternSettings.h"

namespace mt {

REGISTER_COMPONENT(MovingPlatform);

EnumNames namesOf(MovingPlatform::Direction) {
  using enum MovingPlatform::Direction;
  return {{"Horizontal", Horizontal}, {"Vertical", Vertical}};
}

void MovingPlatform::describe(Type<MovingPlatform>& type) {
  type.inherit<LevelTiles>()
      .field("movingDirection", &MovingPlatform::movingDirection)
      .field("moveSpeed", &MovingPlatform::moveSpeed)
      .field("positiveMoves", &MovingPlatform::positiveMoves)
      .field("negativeMoves", &MovingPlatform::negativeMoves)
      .field("movePositive", &MovingPlatform::movePositive)
      .field("platformChangeDelay", &MovingPlatform::platformChangeDelay);
}

void MovingPlatform::onStart() {
  Initialize();
  if (platform) start(Shuttle());
}

void MovingPlatform::collectParts() {
  platform = part("Base");
  rail = part("Rail");
  myAudio = object().getInChildren<AudioSource>();
}

void MovingPlatform::InspectorUpdate() {
  constexpr int railScalePerTile = 100;
  transform().setLocalEulerAngles({0, movingDirection == Direction::Vertical ? 90 : 0, 0});
  if (platform) platform->setLocalPosition({});
  if (!rail) return;
  const Vec3 scale = rail->localScale();
  // The extra tile covers the platform's own width. With 2 positive and 1 negative moves the scale
  // is (2 + 1 + 1) * 100 = 400, and with tiles of 4 units the centre lies at (2 - 1) * 4 / 2 = 2,
  // midway between -4 and 8.
  rail->setLocalScale({(positiveMoves + negativeMoves + 1) * railScalePerTile, scale.y, scale.z});
  rail->setLocalPosition({float(positiveMoves - negativeMoves) * tileSize() / 2, 0, 0});
}

Sequence MovingPlatform::Shuttle() {
  for (;;) {
    ChangePlatformDirection();
    co_await MoveToTarget();
    co_await seconds(platformChangeDelay);
  }
}

// Aims first and flips afterwards, so movePositive already tells of the leg after this one. With
// the same numbers the targets go 8, -4, 8 and so on.
void MovingPlatform::ChangePlatformDirection() {
  target = {float(movePositive ? positiveMoves : -negativeMoves) * tileSize(), 0, 0};
  movePositive = !movePositive;
}

Sequence MovingPlatform::MoveToTarget() {
  // Ends because moveTowards lands exactly on the target.
  while (platform->localPosition() != target) {
    platform->setLocalPosition(moveTowards(platform->localPosition(), target, moveSpeed * time::delta()));
    co_await nextFrame();
  }
  if (myAudio) myAudio->play();
}

}  // namespace mt
