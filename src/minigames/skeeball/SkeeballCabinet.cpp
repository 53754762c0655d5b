/*
 * Holds the cabinet's gauge, its blinking light and its sounds, which work independently of one
 * another. The gauge turns a level into a force and a shake amount and leaves them on the
 * controller and the screen shake, where they wait until a throw uses them.
 */
#include "minigames/skeeball/SkeeballCabinet.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "minigames/skeeball/SkeeballController.h"
#include "shell/kit/Shakes.h"

namespace mt {
namespace {

// One level of the gauge: force becomes the ramp's upward impulse on the ball, shake the amount
// set on the screen shake.
struct Power {
  float force;
  float shake;
};
// The holes in templates/skeeball/Lane are placed where these throws come down.
constexpr Power powers[] = {{3.5f, 0.02f}, {4.2f, 0.04f}, {4.75f, 0.06f}, {5.1f, 0.08f}};

}  // namespace

REGISTER_COMPONENT(SkeeballPowerGauge);
REGISTER_COMPONENT(SkeeballLights);
REGISTER_COMPONENT(SkeeballSFX);

void SkeeballPowerGauge::describe(Type<SkeeballPowerGauge>& type) {
  type.field("skeeballController", &SkeeballPowerGauge::skeeballController, required)
      .field("ScreenShake", &SkeeballPowerGauge::ScreenShake, required)
      .method("powerLevel", &SkeeballPowerGauge::powerLevel);
}

// The level is an index into powers: 2 sets a force of 4.75 and a shake amount of 0.06. A level
// out of range leaves the last setting in place.
void SkeeballPowerGauge::powerLevel(int powerAndShake) {
  if (powerAndShake < 0 || powerAndShake >= std::ssize(powers)) return;
  skeeballController->currentForce = powers[powerAndShake].force;
  ScreenShake->shakeAmount = powers[powerAndShake].shake;
}

void SkeeballLights::describe(Type<SkeeballLights>& type) {
  type.field("light1Obj", &SkeeballLights::light1Obj, required)
      .field("timeOn", &SkeeballLights::timeOn)
      .field("timeOff", &SkeeballLights::timeOff)
      .method("playBlinkingLights", &SkeeballLights::playBlinkingLights);
}

void SkeeballLights::playBlinkingLights(float blinkingDuration) {
  // A second sequence would switch the same light against the first one's timing.
  if (blinking.done()) blinking = start(blink(blinkingDuration));
}

Sequence SkeeballLights::blink(float duration) {
  // The end is checked only between blinks, so a blink under way is finished and the light is left
  // off. With 0.1 s each for off and on, 3 s gives about 15 blinks; a duration of zero gives none.
  for (const float end = time::now() + duration; time::now() < end;) {
    co_await seconds(timeOff);
    light1Obj->setActive(true);
    co_await seconds(timeOn);
    light1Obj->setActive(false);
  }
}

void SkeeballSFX::describe(Type<SkeeballSFX>& type) {
  type.field("throwBallSounds", &SkeeballSFX::throwBallSounds, required)
      .field("bell", &SkeeballSFX::bell, required);
}

void SkeeballSFX::playThrowSound() { random::pick(throwBallSounds)->play(); }

void SkeeballSFX::playBell() { bell->play(); }

}  // namespace mt
