#pragma once

#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {

// A conveyor. In the names of directions TOP is the pattern's +z and RIGHT its +x; the second word is the way
// out.
class SlidingGround : public LevelTiles, public IDriveableTile {
 public:
  static constexpr float SLIDING_TILE_MOVETIME = 0.35f;  // seconds

  int GetHorizontal() const override { return horizontal; }
  int GetVertical() const override { return vertical; }
  float GetMoveSpeed() const override { return SLIDING_TILE_MOVETIME; }

 protected:
  struct Layout {
    float yaw;
    int horizontal, vertical;
    Vec3 mirror{1};
  };
  void apply(const Layout& layout);

 private:
  int horizontal = 0, vertical = 0;
};

// Its visual runs towards +z.
class SlidingGroundStraight : public SlidingGround {
 public:
  enum class Direction { TOP_BOTTOM, BOTTOM_TOP, LEFT_RIGHT, RIGHT_LEFT };
  friend EnumNames namesOf(Direction);
  static void describe(Type<SlidingGroundStraight>& type);

  Direction currentDirection = Direction::BOTTOM_TOP;

 private:
  void InspectorUpdate() override;
};

// Its visual runs from +z round to -x.
class SlidingGroundCorner : public SlidingGround {
 public:
  enum class Direction {
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
    LEFT_TOP,
    LEFT_BOTTOM,
    RIGHT_TOP,
    RIGHT_BOTTOM
  };
  friend EnumNames namesOf(Direction);
  static void describe(Type<SlidingGroundCorner>& type);

  Direction currentDirection = Direction::TOP_LEFT;

 private:
  void InspectorUpdate() override;
};

}  // namespace mt
