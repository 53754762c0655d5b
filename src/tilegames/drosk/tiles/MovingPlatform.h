#pragma once

#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {

class AudioSource;

// A piece of ground that shuttles along a rail.
class MovingPlatform : public LevelTiles {
 public:
  enum class Direction { Horizontal, Vertical };  // positive is +x, or -z
  friend EnumNames namesOf(Direction);
  static void describe(Type<MovingPlatform>& type);

  Direction movingDirection = Direction::Horizontal;
  float moveSpeed = 4;    // units a second
  int positiveMoves = 0;  // tiles from where it starts
  int negativeMoves = 0;
  bool movePositive = true;          // on its next leg
  float platformChangeDelay = 0.3f;  // seconds at each end

 private:
  void onStart() override;
  void collectParts() override;
  void InspectorUpdate() override;
  Sequence Shuttle();
  void ChangePlatformDirection();
  Sequence MoveToTarget();

  Ref<Transform> platform, rail;
  Ref<AudioSource> myAudio;
  Vec3 target;  // the end of this leg
};

}  // namespace mt
