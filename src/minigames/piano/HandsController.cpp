/*
 * Moves two hands over a piano keyboard, driven by a gamepad, by computer keys or by calls to
 * MoveHandToKey. Keys and calls place a hand and mark it as down; onUpdate then eases it onto the
 * key or lets it hover, and last checks whether it has been released. onStart takes each hand's
 * resting place as its raised height and white-key depth, so the hands must not have moved before
 * it.
 */
#include "minigames/piano/HandsController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Cursor.h"
#include "engine/render/Renderer.h"
#include "shell/input/TamselHelper.h"
#include "state/rig/customCharSkinController.h"

namespace mt {
namespace {

using InputMode = TamselHelper::InputMode;

constexpr const char* leftRow[] = {"a", "w", "s", "e", "d", "r", "f", "t", "g"};
constexpr const char* rightRow[] = {"y", "h", "u", "j", "i", "k", "o", "l", "p", ";"};
constexpr float keyStep = 0.5f;  // from a white key to the black one beside it

// Shares of the way that a hand goes in a second.
constexpr float downRate = 20, upRate = 8, followRate = 5;

constexpr float bobHeight = 0.1f;
constexpr float stickReach = 2;
constexpr float stickCentreZ = -6.59f;
constexpr float triggerTravel = 0.63f;
constexpr float triggerDeadZone = 0.05f;

void ease(Transform& hand, Vec3 to, float share) { hand.setPosition(lerp(hand.position(), to, share)); }

}  // namespace

struct HandsController::PadControls {
  const char *trigger, *bumper, *across, *along;
  float centreX;
};

REGISTER_COMPONENT(HandsController);

void HandsController::Hand::describe(Type<Hand>& type) {
  type.field("hand", &Hand::hand, required).field("elbow", &Hand::elbow, required).field("min", &Hand::min);
}

void HandsController::describe(Type<HandsController>& type) {
  type.field("_rightHand", &HandsController::_rightHand, required)
      .field("_leftHand", &HandsController::_leftHand, required)
      .field("skinToneController", &HandsController::skinToneController, required);
}

void HandsController::onStart() {
  setUp(_leftHand, 0.66f, 1);
  setUp(_rightHand, 1, 0.63f);
}

void HandsController::setUp(Hand& hand, float blackReach, float drop) {
  const Vec3 rest = hand.hand->position();
  hand.whiteKeysZ = rest.z;
  hand.blackKeysZ = rest.z + blackReach;
  hand.upY = rest.y;
  hand.downY = rest.y - drop;
  // The hand's first child has to carry the renderer.
  hand.hand->children().at(0)->object().get<Renderer>()->material = skinToneController->playerSkinTone;
}

void HandsController::onUpdate() {
  // At 60 frames a second this is a third of the way per frame. Below 20 it is capped at 1, so
  // that a slow frame lands on the target and not beyond it.
  handDownDelta = clamp01(time::delta() * downRate);
  handUpDelta = clamp01(time::delta() * upRate);
  // Two waves, with periods of half a second and about 3.9 seconds, add up to a bob of at most 0.2
  // units.
  beatHands = bobHeight * std::sin(4 * pi * time::now());
  beatHands2 = bobHeight * std::sin(0.5125f * pi * time::now() + 0.33f);
  JoyInputActive = TamselHelper::GetInputMode() == InputMode::JOYSTICK;
  cursor::setVisible(TamselHelper::GetInputMode() == InputMode::MOUSE);

  if (JoyInputActive) {
    steer(_rightHand, {"RightTrigger", "RightBumper", "RHorizontal", "RVertical", 2});
    steer(_leftHand, {"LeftTrigger", "LeftBumper", "Horizontal", "Vertical", -4.2f});
  }
  playRow(_leftHand, leftRow, false);
  playRow(_rightHand, rightRow, true);
  for (Hand* hand : {&_rightHand, &_leftHand}) {
    if (hand->down) {
      press(*hand);
    } else if (!JoyInputActive) {
      // Its own place is the target, so the hand only rises and bobs. With a gamepad, steer has
      // already moved it.
      hover(*hand, hand->hand->position());
    }
    liftIfReleased(*hand);
  }
}

void HandsController::steer(Hand& hand, const PadControls& controls) {
  const float trigger = input::axis(controls.trigger);
  // A stick pushed fully across gives 0 to 4 for the right hand and -6.2 to -2.2 for the left.
  // Without the bumper, a half-pressed trigger gives a height of -0.63 * 1.5 = -0.945.
  const Vec3 to{stickReach * input::axis(controls.across) + controls.centreX,
                input::buttonDown(controls.bumper) ? hand.downY : -triggerTravel * (trigger + 1),
                input::axis(controls.along) + stickCentreZ};
  // hover takes only x and z from the target and uses the raised height.
  if (trigger < triggerDeadZone) return hover(hand, to);
  ease(*hand.hand, to, handDownDelta);
  faceAwayFromElbow(hand);
}

void HandsController::playRow(Hand& hand, std::span<const char* const> row, bool startsBlack) {
  for (int index = 0; index < int(row.size()); ++index) {
    if (!input::keyDown(row[index])) continue;
    // The right row begins one black key below min: "y" is step -1, "h" 0 and "u" 1. In the left
    // row "e" is step 3, a black key 1.5 units from min.
    const int steps = startsBlack ? index - 1 : index;
    hand.hand->setPosition({hand.min + keyStep * float(steps), hand.hand->position().y, hand.whiteKeysZ});
    hand.down = true;
    // In C++ -1 % 2 is -1, so a comparison with 1 would take "y" for a white key.
    hand.black = steps % 2 != 0;
  }
}

void HandsController::press(Hand& hand) {
  const float z = hand.black ? hand.blackKeysZ : hand.whiteKeysZ;
  // x is held, so the hand goes down where it was placed, while the depth moves to the key's row.
  ease(*hand.hand, {hand.hand->position().x, hand.downY, z}, handDownDelta);
  hand.hand->setRotation(lerp(hand.hand->rotation(), fromEuler({}), handDownDelta));
}

void HandsController::hover(Hand& hand, Vec3 over) {
  ease(*hand.hand, Vec3(over.x, hand.upY, over.z) + hand.elbow->up() * (beatHands + beatHands2), handUpDelta);
  faceAwayFromElbow(hand);
}

void HandsController::faceAwayFromElbow(Hand& hand) {
  const Quat away = lookRotation(hand.hand->position() - hand.elbow->position(), hand.elbow->up());
  hand.hand->setRotation(lerp(hand.hand->rotation(), away, handDownDelta));
}

void HandsController::liftIfReleased(Hand& hand) {
  if (TamselHelper::GetInputMode() == InputMode::TOUCH) {
    // The hand stays down as long as the finger stored by MoveHandToKey is on the screen.
    if (std::ranges::count(input::touches(), hand.fingerId, &Touch::fingerId) > 0) return;
  } else {
    // Any held key keeps a hand down, not just the one that pressed it. Once none is held, the
    // hand jumps to its raised height.
    if (input::anyKey() || !hand.down) return;
    const Vec3 at = hand.hand->position();
    hand.hand->setPosition({at.x, hand.upY, at.z});
  }
  hand.down = hand.black = false;
}

void HandsController::MoveHandToKey(bool left, const Object& key, bool blackKey, int inputId) {
  Hand& hand = side(left);
  // The mouse presses only while Fire1 is held and otherwise just leads the hand; any other id
  // presses at once.
  const bool pressing = inputId != mouseId || input::button("Fire1");
  if (pressing && !hand.down) log::info("Told to fire / hand down for {}", hand.hand->name());
  hand.fingerId = inputId;
  hand.down = pressing;
  hand.black = blackKey;
  // A hand drops faster than it follows: eased there, it would strike every key on the way.
  const Vec3 over{key.transform().position().x, hand.hand->position().y,
                  blackKey ? hand.blackKeysZ : hand.whiteKeysZ};
  // The height is left alone here; press lowers the hand from onUpdate.
  ease(*hand.hand, over, pressing ? 1 : time::delta() * followRate);
}

}  // namespace mt
