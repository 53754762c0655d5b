/*
 * Moves the knife up and down by stick or by dragging, and tilts it towards the elbow. In onUpdate
 * the axes set the direction flags, moveByAxis applies them, followPointer overrides the height
 * while the knife is held, and a knife that is not held then drifts back to rest. The resulting
 * change in height decides movingUp, which isCutting joins with live input to tell WhittleZone
 * whether a touch counts as a stroke. The knife has to be opened first, which openKnife refuses
 * until the game controller's intro has ended.
 */
#include "minigames/whittling/KnifeController.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/Sprite.h"
#include "minigames/whittling/RDWGameController.h"
#include "minigames/whittling/WhittleSFX.h"
#include "minigames/whittling/WhittleWoodController.h"

namespace mt {
namespace {

constexpr float strokeDeadZone = 0.05f;
constexpr float turnDeadZone = 0.2f;
// Shares of knifeSpeed.
constexpr float upSpeed = 2.5f, followThroughSpeed = 1.8f, downSpeed = 1.2f;
// World units.
constexpr float followThrough = 0.3f;
constexpr float overshoot = 0.1f;
constexpr float pointerDepth = 5;
constexpr float wobbleSize = 0.1f;
constexpr float kickHeight = 2;
// Seconds.
constexpr float keyOpenTime = 1;
constexpr float stickDelay = 2;
constexpr float cursorAbsence = 3;
// A second.
constexpr float kickDecay = 4;
constexpr float tiltRate = 10;

}  // namespace

REGISTER_COMPONENT(KnifeController);

void KnifeController::describe(Type<KnifeController>& type) {
  using Self = KnifeController;
  type.field("whittleSFX", &Self::whittleSFX, required)
      .field("gameController", &Self::gameController, required)
      .field("whittleWoodController", &Self::whittleWoodController, required)
      .field("cursorHandOpen", &Self::cursorHandOpen)
      .field("cursorHandClosed", &Self::cursorHandClosed)
      .field("hotSpot", &Self::hotSpot)
      .field("knifeObj", &Self::knifeObj, required)
      .field("knifeObjSub", &Self::knifeObjSub, required)
      .field("Elbow", &Self::Elbow, required)
      .field("knifeSpeed", &Self::knifeSpeed, required)
      .field("minY", &Self::minY, required)
      .field("maxY", &Self::maxY, required)
      .field("knifeAnim", &Self::knifeAnim, required)
      .field("woodObj", &Self::woodObj, required)
      .field("knifeAvailable", &Self::knifeAvailable)
      .method("knifeToggle", &Self::knifeToggle);
}

float KnifeController::height() const { return knifeObj->position().y; }

void KnifeController::setHeight(float y) {
  const Vec3 position = knifeObj->position();
  knifeObj->setPosition({position.x, y, position.z});
}

void KnifeController::knifeToggle(bool isKnifeUp) {
  knifingUp = isKnifeUp;
  knifingDown = !isKnifeUp;
}

void KnifeController::onUpdate() {
  keyBoardControls();
  moveByAxis();
  followPointer();
  // Closes the gap to height 0 by a share equal to the frame time: from 1.5, a frame of 0.02 s
  // leads to 1.47.
  if (!holding && knifeAvailable) setHeight(lerp(height(), 0, time::delta()));

  // A single cut adds 1, which fades to nothing in a quarter of a second.
  hitWood = std::max(hitWood - kickDecay * time::delta(), 0.f);
  if (hitWood > 1) hitWood = 0;
  tilt();

  // A pointer may report less often than frames are drawn: a frame without news does not end a stroke.
  if (height() != lastKnifePosY) movingUp = height() > lastKnifePosY;
  lastKnifePosY = height();
}

// While it is put away it cannot hear the player let go.
void KnifeController::onDisable() {
  holding = overKnife = knifingUp = knifingDown = KeyInputActive = false;
  cursor::setImage({});
  cursor::setVisible(!input::usingKeys());
}

void KnifeController::openKnife() {
  // This is the game controller's flag, not the member of the same name, which governs dragging
  // and drifting. The exchange lets the opening run once, however often input asks for it.
  if (!gameController->knifeAvailable || std::exchange(opening_, true)) return;
  knifeAnim->setBool("open", true);
  whittleSFX->knifeOpenSound->play();
  // Axis input cannot start a stroke before this. The stick of wood appears a second later still.
  after(keyOpenTime, [this] { knifeState = 1; });
  after(stickDelay, [this] {
    woodObj->setActive(true);
    whittleSFX->newWoodSound->play();
  });
}

void KnifeController::keyBoardControls() {
  hideCursorForStick();
  const float push = input::axis("RVertical");
  const bool stroking = std::abs(push) > strokeDeadZone;
  const float turn = input::axis("Horizontal");
  const bool turning = std::abs(turn) > turnDeadZone;
  if (stroking || turning || input::buttonDown("Submit")) openKnife();
  // The height check keeps a push from starting a stroke towards a limit that the knife has
  // already reached.
  if (stroking && knifeState > 0 && (push > 0 ? height() < maxY : height() > minY)) knifeToggle(push > 0);
  if (turning) turn > 0 ? whittleWoodController->rotateLeft() : whittleWoodController->rotateRight();
}

void KnifeController::hideCursorForStick() {
  if (input::axis("RVertical") != 0 || input::axis("RHorizontal") != 0) {
    hiddenMouseTimer = cursorAbsence;
    cursor::setVisible(false);
  } else if (hiddenMouseTimer > 0) {
    // The countdown starts afresh while the stick is in use. Testing for a timer above 0 makes the
    // cursor return once; showing it in every idle frame would undo the hiding done elsewhere.
    hiddenMouseTimer -= time::delta();
    if (hiddenMouseTimer <= 0) cursor::setVisible(true);
  }
}

void KnifeController::moveByAxis() {
  const float push = input::axis("RVertical");
  const float step = knifeSpeed * time::delta() * std::abs(push);
  const float y = height();
  if (knifingUp && y < maxY) {
    // The last 0.3 units below maxY go slower. With knifeSpeed 2, a push of 0.5 and a frame of
    // 0.02 s, step is 0.02, so the knife rises 0.05 at first and 0.036 near the top.
    setHeight(y + step * (y > maxY - followThrough ? followThroughSpeed : upSpeed));
  } else if (knifingUp) {
    setHeight(maxY + overshoot);
    // At the top the knife is pinned slightly beyond maxY for as long as the push lasts. Letting
    // go clears the flag, and the drift in onUpdate takes over.
    knifingUp = push >= strokeDeadZone;
  } else if (knifingDown && y >= minY) {
    setHeight(y - step * downSpeed);
  } else if (knifingDown) {
    setHeight(minY - overshoot);
    knifingDown = push <= -strokeDeadZone;
  }
  // Needs live input as well as the flag, since knifingUp can outlast the push when the knife
  // stops short of maxY.
  KeyInputActive = knifingUp && push > strokeDeadZone;
}

void KnifeController::followPointer() {
  if (input::mouseDelta().y != 0) cursor::setVisible(true);
  if (holding && !input::button("Submit")) {
    holding = false;
    cursor::setVisible(true);
  }
  if (holding && knifeAvailable) {
    cursorHideTimer -= time::delta();
    cursor::setImage(cursorHandClosed, hotSpot);
    cursor::setVisible(cursorHideTimer > 0);
    // Runs after moveByAxis, so the pointer wins over the stick.
    setHeight(Camera::main()->screenToWorld({input::mousePosition(), pointerDepth}).y);
  } else if (!overKnife && !whittleWoodController->mouseOver && !whittleWoodController->turning) {
    cursor::setImage({});
  }
}

void KnifeController::tilt() {
  const float t = pi * time::now();
  // The three rates differ slightly, so the sway, with a period of about two seconds on each axis,
  // repeats as a whole only after 40 seconds.
  const Vec3 wobble{std::sin(0.95f * t + 0.333f), std::sin(t), std::sin(1.05f * t + 1.224f)};
  const Vec3 along =
      Elbow->position() - knifeObjSub->position() + wobble * wobbleSize + axis::up * kickHeight * hitWood;
  const Quat wanted = lookRotation(normalized(along), -axis::up);
  // Covers a share of the remaining turn per frame, 20% at 0.02 s, which softens both the wobble
  // and the kick.
  knifeObjSub->setRotation(lerp(knifeObjSub->rotation(), wanted, tiltRate * time::delta()));
}

void KnifeController::onMouseOver() {
  overKnife = true;
  if (!holding) cursor::setImage(cursorHandOpen, hotSpot);
}

void KnifeController::onMouseDown() {
  openKnife();
  // Read before the next line changes knifeState, so the click that opens the knife does not also
  // grab it; the next press does. During the intro opening_ stays false and the knife stays shut.
  holding = knifeState > 0;
  if (opening_) knifeState = 1;  // by hand it opens at once
  cursorHideTimer = cursorLingerTime;
}

void KnifeController::onMouseExit() { overKnife = false; }

}  // namespace mt
