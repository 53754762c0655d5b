#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace mt {

class AudioSource;
class SkeeballController;
class screenShake;

// Turns the level that the gauge's animation shows into the strength of the next throw.
class SkeeballPowerGauge : public Component {
 public:
  static void describe(Type<SkeeballPowerGauge>& type);

  void powerLevel(int powerAndShake);  // 0 to 3; any other changes nothing

  Ref<SkeeballController> skeeballController;
  Ref<screenShake> ScreenShake;
};

// Blinks the cabinet's light.
class SkeeballLights : public Component {
 public:
  static void describe(Type<SkeeballLights>& type);

  // Does nothing while it is blinking already.
  void playBlinkingLights(float blinkingDuration);

  Ref<Object> light1Obj;
  float timeOn = 0.1f;  // seconds
  float timeOff = 0.1f;

 private:
  Sequence blink(float duration);

  Task blinking;
};

// The cabinet's sounds.
class SkeeballSFX : public Component {
 public:
  static void describe(Type<SkeeballSFX>& type);

  void playThrowSound();
  void playBell();

  std::vector<Ref<AudioSource>> throwBallSounds;
  Ref<AudioSource> bell;
};

}  // namespace mt
