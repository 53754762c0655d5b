#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Resources.h"

namespace mt {

class Animator;
struct AudioClip;
class AudioSource;
class GameFlow;
class PenguinSFX;
class Rigidbody2D;

// A penguin that waddles to a halfway spot and on to the exit, and stops for a moment when a hand hits it.
class PenguinController : public Component, public TriggerListener {
 public:
  static void describe(Type<PenguinController>& type);

  // Both start the present leg from where it stands; escape only if none is under way.
  void escape();
  void resetLerp();
  // It stands until a cool-down ends.
  void halt();

  Ref<Rigidbody2D> penguinRigid;
  Ref<Animator> penguinAnim;
  Ref<Transform> endTransform;  // the exit, which has a PenguinCatcher
  bool escaping = false;
  float speed = 1;         // units a second
  float cooldownTime = 1;  // seconds, as are the next two
  float idleCheckTimer = 5;
  float danceTimer = 3;
  std::vector<Asset<AudioClip>> waddleSounds;
  std::vector<Asset<AudioClip>> squeaks;
  bool gaveHits = false;  // it has been counted
  bool gotMoney = false;

 private:
  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void checkIdle();
  void playSteps();
  void rightItself();
  void walk();
  void coolDown();
  void dance();

  Ref<GameFlow> gameFlow;
  Ref<PenguinSFX> penguinSFX;
  Ref<AudioSource> penguinAudioSource;
  Ref<Transform> halfwayTransform;
  Vec3 startPosition, endPosition;
  float startTime = 0;
  float journeyLength = 0;  // to the exit on either leg, so that the first is a dawdle
  int spotState = 0;        // the leg: 0 to the halfway spot, 1 to the exit
  bool lerpStarted = false;
  bool idling = false;
  bool cooldown = false;
  bool squeakAvailable = true;  // one slap and one squeak for each stop
  int randomSqueak = 0;
  float cooldownTimeStart = 0;
  float idleCheckTimerStart = 0;
  float stepSoundInterval = 0;
  float stepSoundIntervalStart = 0;
  std::vector<Ref<Object>> touchingHands_;
};

}  // namespace mt
