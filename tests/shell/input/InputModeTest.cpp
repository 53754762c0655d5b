/*
 * Checks how TamselHelper tells which device is in use and how it reads a finger's stroke. Both
 * tests feed input through the Driver in an empty scene and then ask the helper's static
 * functions. Mode and last position carry over from one input to the next, so the order of the
 * steps matters.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "playtest/Driver.h"
#include "shell/input/TamselHelper.h"

namespace mt {
namespace {

using enum TamselHelper::InputMode;
using enum TamselHelper::SwipeResults;

TEST(InputMode, FollowsTheDeviceInUse) {
  Driver game({.scene = ""});
  EXPECT_EQ(TamselHelper::GetInputMode(), TOUCH);
  game.point(Vec2(100, 100));
  EXPECT_EQ(TamselHelper::GetInputMode(), MOUSE);
  const Vec3 pointer = TamselHelper::lastInputPosition();
  EXPECT_NEAR(pointer.x, 100, 1);

  game.key("a");
  // One pixel is too little to count as using the mouse: the mode stays KEYBOARD and the stored
  // position doesn't move either.
  game.point(Vec2(101, 100));
  EXPECT_EQ(TamselHelper::GetInputMode(), KEYBOARD) << "a nudge of one pixel";
  EXPECT_EQ(TamselHelper::lastInputPosition(), pointer);

  game.stick("leftx", 1);
  EXPECT_EQ(TamselHelper::GetInputMode(), JOYSTICK);
  // The stick is let go first, or it could go on claiming the mode after the tap.
  game.stick("leftx", 0);
  game.tap(Vec2(500, 400));
  game.step(5);
  EXPECT_EQ(TamselHelper::GetInputMode(), TOUCH) << "the finger has moved the mouse, too";
  EXPECT_NEAR(TamselHelper::lastInputPosition().x, 500, 1);
}

TEST(InputMode, TellsTapsFromSwipes) {
  Driver game({.scene = ""});
  const Vec2 origin(640, 360);
  // The limit lies between 49 and 52 pixels, and the longer axis decides: (80, 90) is UP, not
  // RIGHT. Positive y points up.
  for (const auto& [stroke, result] : {std::pair(Vec2(30, 0), TAP),
                                       {{0, -49}, TAP},
                                       {{52, 0}, RIGHT},
                                       {{-80, -10}, LEFT},
                                       {{80, 90}, UP},
                                       {{10, -80}, DOWN}}) {
    game.holdFinger(origin);
    game.holdFinger(origin + stroke);
    // A stroke has no result while the finger is down; it is there in the frame after the lift.
    EXPECT_EQ(TamselHelper::CheckForSwipes(), NONE);
    game.input().lift();
    game.step();
    EXPECT_EQ(TamselHelper::CheckForSwipes(), result) << stroke.x << " " << stroke.y;
    game.step();
  }

  game.holdMouse(origin);
  game.input().mouseButton(false);
  game.step();
  // A mouse press is no TAP, since strokes are read from fingers alone.
  EXPECT_EQ(TamselHelper::CheckForSwipes(), NONE);
}

}  // namespace
}  // namespace mt
