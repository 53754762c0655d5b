/*
 * Feeds virtual devices with events and checks what the input queries report, one frame at a time.
 * Events sent through hands wait in a queue until game.step() takes them, so a test may send
 * several before it looks. The calls on game that hold, point or release are checked straight
 * away, with no step between. Actions such as Submit gather several keys, buttons and touches, and
 * many checks turn on how those share one press. The ActionMap test at the end stands apart and
 * parses bindings without a running game.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "engine/input/ActionMap.h"
#include "engine/scene/Application.h"
#include "playtest/Driver.h"

namespace mt {
namespace {

class InputTest : public testing::Test {
 protected:
  // For each frame: D as it goes down, H while it is held, U as it comes up, or a dot.
  std::string watch(std::string_view action, int frames) {
    // Each frame is stepped before it is read, so events queued by the caller show in the first
    // letter. The order of the questions decides the letter when two answers are true: a press
    // that is both new and held reads as D.
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      game.step();
      seen += input::buttonDown(action) ? 'D'
              : input::button(action)   ? 'H'
              : input::buttonUp(action) ? 'U'
                                        : '.';
    }
    return seen;
  }

  Driver game{{.scene = ""}};
  // Refers into game, so it has to be declared after it: members are initialised in order of
  // declaration.
  VirtualInput& hands = game.input();
};

TEST_F(InputTest, PressesWithinOneFrameAreSpreadOutAndNoneIsLost) {
  // Three ways to cause Submit, brought to one shape so that the same checks run on each. A touch
  // needs a place to go down, while lifting needs none.
  const std::function<void(bool)> devices[] = {
      [&](bool down) { hands.key("Return", down); },
      [&](bool down) { hands.mouseButton(down); },
      [&](bool down) {
        down ? hands.touch({5, 5}) : hands.lift();
      },
  };
  for (const auto& press : devices) {
    // All four events are queued before the first step. They must come out one a frame, as D, U,
    // D, U, with a quiet fifth frame to show that nothing is left over.
    for (const bool down : {true, false, true, false}) press(down);
    EXPECT_EQ(watch("Submit", 5), "DUDU.");
    press(true);
    EXPECT_EQ(watch("Submit", 3), "DHH");
    EXPECT_TRUE(input::anyKey() && !input::anyKeyDown());
    press(false);
    EXPECT_EQ(watch("Submit", 1), "U");
    EXPECT_TRUE(input::anyButtonUp() && !input::anyKey());
  }
}

// Escape is both Cancel and Pause; Return and Space are Submit.
TEST_F(InputTest, AUsedPressDoesNothingMoreUntilItIsLetGoButAFreshOneCounts) {
  // Return goes down in the same frame so that the test can tell using up Escape from using up
  // everything.
  hands.key("Escape", true);
  hands.key("Return", true);
  game.step();
  input::consume("Cancel");  // as it goes down
  EXPECT_FALSE(input::buttonDown("Pause") || input::button("Cancel"));
  EXPECT_TRUE(input::key("Escape"));         // the key itself is still down
  EXPECT_TRUE(input::buttonDown("Submit"));  // and other keys are left alone
  EXPECT_EQ(watch("Pause", 2), "..");
  // Letting go of a used press gives no U either. It only clears the way, so that the next press
  // of Escape reads as D.
  hands.key("Escape", false);
  EXPECT_EQ(watch("Pause", 2), "..");
  hands.key("Escape", true);
  EXPECT_EQ(watch("Pause", 2), "DH");

  hands.key("Escape", false);
  game.step();
  // Used on the very frame it comes up, the release is hidden from Pause too, because both actions
  // hang on the same key.
  input::consume("Cancel");  // as it comes up
  EXPECT_FALSE(input::buttonUp("Pause"));

  hands.plug();
  // Return is still down from the start of the test, so Submit now has three holders.
  // consumeHeld() must use up all of them, or one would keep the action held or give a U when it
  // is let go.
  hands.key("Space", true);
  hands.padButton("a", true);
  game.step();
  EXPECT_EQ(watch("Submit", 1), "H");
  input::consumeHeld();
  EXPECT_FALSE(input::button("Submit") || input::button("Fire1"));
  EXPECT_EQ(watch("Submit", 2), "..");
  hands.key("Return", false);
  hands.key("Space", false);
  hands.padButton("a", false);
  EXPECT_EQ(watch("Submit", 2), "..");
  hands.key("Space", true);
  EXPECT_EQ(watch("Submit", 1), "D");
}

TEST_F(InputTest, AClickIsSeenWhereItHappenedEvenIfTheMouseRushesOn) {
  game.point(Vec2(100, 700));
  // The pointer moves 10 down, clicks, then jumps away. The first frame has to stop at the click,
  // so it reports (110, 690) and a Mouse Y of -1 for the 10 units; the jump and the wheel turn
  // wait for the second frame.
  hands.moveMouse({110, 690});
  hands.mouseButton(true, input::rightMouse);
  hands.moveMouse({500, 20});
  hands.wheel(-2);
  game.step();
  EXPECT_TRUE(input::mouseButtonDown(input::rightMouse));
  EXPECT_EQ(input::mousePosition(), Vec2(110, 690));
  EXPECT_FLOAT_EQ(input::axis("Mouse Y"), -1);
  game.step();
  EXPECT_EQ(input::mousePosition(), Vec2(500, 20));
  EXPECT_EQ(input::mouseWheel(), Vec2(0, -2));
  game.step();
  // Movement and wheel belong to one frame and fall back to zero when nothing new comes in.
  EXPECT_EQ(input::mouseDelta() + input::mouseWheel(), Vec2());
}

TEST_F(InputTest, OnlyTheFirstFingerActsAsTheMouse) {
  game.point(Vec2(1, 1));
  game.holdFinger(Vec2(320, 180), 7);
  EXPECT_EQ(input::lastActiveController(), ControllerType::Touch);
  EXPECT_FALSE(input::mousePresent());
  // A finger counts as Submit, as the first test shows, but not as UISubmit.
  EXPECT_FALSE(input::button("UISubmit"));
  game.holdFinger(Vec2(640, 360), 3);
  ASSERT_EQ(input::touches().size(), 2u);
  // Finger 7 was put down a frame earlier, so it has gone from Began to Stationary by the time
  // finger 3 lands.
  EXPECT_EQ(input::touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(input::touches()[1].phase, TouchPhase::Began);
  EXPECT_EQ(input::mousePosition(), Vec2(320, 180));

  game.releaseFinger(7);
  EXPECT_EQ(input::touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(input::mouseButtonUp(input::leftMouse));
  game.holdFinger(Vec2(960, 360), 3);
  ASSERT_EQ(input::touches().size(), 1u);
  // The finger the driver calls 3 is reported as 1 and keeps that number when it moves up to index
  // 0, so an index can't stand in for a fingerId. Its delta is 960 - 640 = 320.
  EXPECT_EQ(input::touches()[0].fingerId, 1);
  EXPECT_EQ(input::touches()[0].delta, Vec2(320, 0));
  // The remaining finger does not take over the mouse, which stays where the first one left it.
  EXPECT_EQ(input::mousePosition(), Vec2(320, 180));
  EXPECT_FALSE(input::mouseButton(input::leftMouse));
}

TEST_F(InputTest, OppositeKeysCancelAndTextArrivesWhole) {
  game.holdKey("Left");
  EXPECT_TRUE(input::negativeButtonDown("Horizontal") && !input::buttonDown("Horizontal"));
  game.holdKey("a");
  // Left and A both pull the same way, yet the axis stays at -1. With Right added it reads 0,
  // where a plain sum of the three keys would give -1.
  EXPECT_EQ(input::axis("Horizontal"), -1);
  EXPECT_TRUE(input::keyDown("A") && input::usingKeys());
  game.holdKey("Right");
  EXPECT_EQ(input::axis("Horizontal"), 0);
  game.type("Zoë ん");
  EXPECT_EQ(input::typedText(), "Zoë ん");
  // A wrong name throws instead of quietly reading as not pressed.
  EXPECT_THROW(input::key("Any"), Error);
  EXPECT_THROW(input::axis("Sideways"), Error);
}

TEST_F(InputTest, AControllerWorksFromPluggingToUnplugging) {
  std::string heard;
  const Subscription in = input::joystickConnected.subscribe([&] { heard += '+'; });
  const Subscription out = input::joystickDisconnected.subscribe([&] { heard += '-'; });
  // A stick barely off centre counts as plugged in, but moves no axis and does not become the
  // active controller.
  game.stick("lefty", -0.1f);
  EXPECT_EQ(input::joystickCount(), 1);
  EXPECT_EQ(input::axis("Vertical") + input::axis("LeftTrigger") + input::axis("RightTrigger"), 0);
  EXPECT_EQ(input::lastActiveController(), ControllerType::None);

  game.stick("lefty", -0.6f);
  // The sign is turned, so pushing to the negative side reads as a positive Vertical, and 0.6
  // comes out as 0.5 rather than unchanged.
  EXPECT_NEAR(input::axis("Vertical"), 0.5f, 0.01f);
  EXPECT_EQ(input::lastActiveController(), ControllerType::Joystick);
  game.holdPad("righttrigger");
  EXPECT_NEAR(input::axis("RightTrigger"), 1, 0.01f);
  game.holdPad("a");
  EXPECT_TRUE(input::buttonDown("Submit") && input::anyJoystickButton());

  // Pulling the plug acts as letting go: the held button gives its release and the axis returns to
  // 0.
  game.unplug();
  EXPECT_TRUE(input::buttonUp("Submit"));
  EXPECT_EQ(input::axis("Vertical"), 0);
  EXPECT_EQ(input::joystickCount(), 0);
  // Using the pad again plugs it back in, which is the second plus in "+-+".
  game.holdPad("start");
  EXPECT_TRUE(input::buttonDown("Pause"));
  EXPECT_EQ(heard, "+-+");
}

TEST_F(InputTest, TheSystemsEventsReachTheApplication) {
  game.run("app pause \n app blur");
  EXPECT_TRUE(app::paused() && !app::focused());
  game.run("app resume \n app focus");
  EXPECT_TRUE(!app::paused() && app::focused());
  hands.system("quit");
  game.step();
  EXPECT_TRUE(app::quitting());
}

TEST(ActionMap, RefusesWhatItDoesNotKnow) {
  // An unknown key, an unknown pad entry, an unknown mouse entry and an unknown field, where keys
  // is written as key.
  for (const char* binding : {"{keys: [Any]}", "{pad: [-z]}", "{mouse: [tail]}", "{key: [A]}"}) {
    EXPECT_THROW(ActionMap(Value::parse(std::string("Jump: ") + binding)), ContentError) << binding;
  }
}

}  // namespace
}  // namespace mt
