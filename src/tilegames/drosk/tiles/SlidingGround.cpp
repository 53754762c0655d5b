/*
 * Turns a conveyor tile to suit its direction and records which way it carries a character. The
 * direction picks a row of a table, and apply sets the tile's own transform from it, not the
 * visual's, along with the steps that the getters report. Look and motion therefore have to agree
 * within each row.
 */
#include "tilegames/drosk/tiles/SlidingGround.h"

#include "engine/Engine.h"

namespace mt {

REGISTER_COMPONENT(SlidingGroundStraight);
REGISTER_COMPONENT(SlidingGroundCorner);

void SlidingGround::apply(const Layout& layout) {
  transform().setLocalEulerAngles({0, layout.yaw, 0});
  transform().setLocalScale(layout.mirror);
  horizontal = layout.horizontal;
  vertical = layout.vertical;
}

EnumNames namesOf(SlidingGroundStraight::Direction) {
  using enum SlidingGroundStraight::Direction;
  return {{"TOP_BOTTOM", TOP_BOTTOM},
          {"BOTTOM_TOP", BOTTOM_TOP},
          {"LEFT_RIGHT", LEFT_RIGHT},
          {"RIGHT_LEFT", RIGHT_LEFT}};
}

void SlidingGroundStraight::describe(Type<SlidingGroundStraight>& type) {
  type.inherit<LevelTiles>().field("currentDirection", &SlidingGroundStraight::currentDirection);
}

void SlidingGroundStraight::InspectorUpdate() {
  // Rows follow the order of the enum, which is used as the index, so the two must change
  // together. TOP_BOTTOM, for example, turns the visual by 180 degrees to run towards -z and
  // carries by -1 vertically.
  static const Layout byDirection[] = {{180, 0, -1}, {0, 0, 1}, {90, 1, 0}, {-90, -1, 0}};
  apply(byDirection[int(currentDirection)]);
}

EnumNames namesOf(SlidingGroundCorner::Direction) {
  using enum SlidingGroundCorner::Direction;
  return {{"TOP_LEFT", TOP_LEFT},         {"TOP_RIGHT", TOP_RIGHT},      {"BOTTOM_LEFT", BOTTOM_LEFT},
          {"BOTTOM_RIGHT", BOTTOM_RIGHT}, {"LEFT_TOP", LEFT_TOP},        {"LEFT_BOTTOM", LEFT_BOTTOM},
          {"RIGHT_TOP", RIGHT_TOP},       {"RIGHT_BOTTOM", RIGHT_BOTTOM}};
}

void SlidingGroundCorner::describe(Type<SlidingGroundCorner>& type) {
  type.inherit<LevelTiles>().field("currentDirection", &SlidingGroundCorner::currentDirection);
}

void SlidingGroundCorner::InspectorUpdate() {
  // Again in the order of the enum. Turning alone can't make every corner, since half of them bend
  // the other way, hence the mirrors, which take effect before the turn. LEFT_TOP mirrors x, so
  // that the visual runs from +z to +x, and a turn of -90 makes that from -x to +z.
  static const Layout byDirection[] = {
      {0, -1, 0, {1, 1, 1}},   {0, 1, 0, {-1, 1, 1}},    {0, -1, 0, {1, 1, -1}}, {0, 1, 0, {-1, 1, -1}},
      {-90, 0, 1, {-1, 1, 1}}, {90, 0, -1, {-1, 1, -1}}, {90, 0, 1, {1, 1, 1}},  {-90, 0, -1, {1, 1, -1}}};
  apply(byDirection[int(currentDirection)]);
}

}  // namespace mt
