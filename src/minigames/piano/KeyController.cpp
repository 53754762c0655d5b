/*
 * Pointing at a key and sounding it are separate steps. A touch that hits the key, or a mouse over
 * it, only asks HandsController to bring the hand over. When a hand's collider then enters the
 * key's trigger, the key tilts, throws its stars and sounds; when it leaves, the key tilts back. A
 * sound played straight from the pointer would be heard again on contact.
 */
#include "minigames/piano/KeyController.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/piano/HandsController.h"
#include "shell/input/TamselHelper.h"

namespace mt {
namespace {

constexpr float pressedTilt = 6;  // degrees
constexpr float touchReach = 100;
constexpr int jokeOdds = 5;

// Hands are known by these exact names, so renaming either object would silence it on the keys.
bool isHand(const Collider& collider) {
  return collider.name() == "hand left" || collider.name() == "hand right";
}

// A mouse that was left lying over a key must not fight the other devices for the hand.
bool mouseInUse() { return TamselHelper::GetInputMode() == TamselHelper::InputMode::MOUSE; }

// On any draw but 0 there is neither sound nor log line, though the key has already tilted and
// thrown its stars.
void maybePlay(const std::vector<Ref<AudioSource>>& voices, const char* logLine) {
  if (random::range(0, jokeOdds) != 0) return;
  random::pick(voices)->play();
  log::info("{}", logLine);
}

}  // namespace

REGISTER_COMPONENT(KeyController);

void KeyController::describe(Type<KeyController>& type) {
  using Self = KeyController;
  type.field("handsController", &Self::handsController, required)
      .field("noteToPlay", &Self::noteToPlay, required)
      .field("clipToPlay", &Self::clipToPlay)
      .field("blackKey", &Self::blackKey)
      .field("lefty", &Self::lefty)
      .field("woofKey", &Self::woofKey)
      .field("meowKey", &Self::meowKey)
      .field("meows", &Self::meows)
      .field("woofs", &Self::woofs)
      .field("starParticle", &Self::starParticle, required)
      .field("CursorTexOn", &Self::CursorTexOn)
      .field("CursorTexOff", &Self::CursorTexOff);
}

void KeyController::onStart() {
  keyChildObj = transform().children().at(0);
  startingRotationX = keyChildObj->localEulerAngles().x;
  pressedRotationX = startingRotationX + pressedTilt;
}

void KeyController::onUpdate() {
  // Each key casts every touch and answers only when the ray ends on itself. Held fingers count in
  // each frame, so one can slide from key to key; only the log line waits for a new touch.
  for (const Touch& touch : input::touches()) {
    const Ray ray = Camera::main()->screenRay(touch.position);
    const auto hit = physics::raycast(ray, touchReach, {.layers = {object().layer}, .triggers = false});
    if (!hit || &hit->object() != &object()) continue;
    KeyFound(touch.fingerId);
    if (touch.phase == TouchPhase::Began) log::info("Touch hit for key on {}", name());
  }
}

void KeyController::KeyFound(int inputId) {
  if (handsController->JoyInputActive) return;
  handsController->MoveHandToKey(lefty, object(), blackKey, inputId);
  cursor::setImage(CursorTexOn);
}

void KeyController::onMouseOver() {
  if (mouseInUse()) KeyFound(HandsController::mouseId);
}

void KeyController::onMouseExit() {
  cursor::setImage(CursorTexOff);
  handsController->up(lefty);
}

void KeyController::onTriggerEnter(Collider& other) {
  if (!isHand(other)) return;
  tilt(pressedRotationX);
  starParticle->transform().setPosition(transform().position() - axis::forward);
  starParticle->play();
  sound();
}

void KeyController::onTriggerExit(Collider& other) {
  if (isHand(other)) tilt(startingRotationX);
}

// Sets the angle outright and adds nothing to it, so repeated contacts cannot push the key
// further: from a rest of 10 degrees, pressed is 16 each time.
void KeyController::tilt(float degrees) {
  const Vec3 angles = keyChildObj->localEulerAngles();
  keyChildObj->setLocalEulerAngles({degrees, angles.y, angles.z});
}

void KeyController::sound() {
  if (woofKey) return maybePlay(woofs, "play woof");
  if (meowKey) return maybePlay(meows, "play meow");
  noteToPlay->playOneShot(clipToPlay);
  log::info("play note");
}

}  // namespace mt
