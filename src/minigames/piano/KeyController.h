#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Resources.h"

namespace mt {

struct AudioClip;
class AudioSource;
class HandsController;
class ParticleSystem;
class Sprite;

// One piano key: it calls a hand over when it is pointed at, and sounds when a hand lands on it.
class KeyController : public Component, public TriggerListener, public ColliderPointerListener {
 public:
  static void describe(Type<KeyController>& type);

  void KeyFound(int inputId);

  void onMouseOver() override;
  void onMouseExit() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  Ref<HandsController> handsController;
  Ref<AudioSource> noteToPlay;
  Asset<AudioClip> clipToPlay;
  bool blackKey = false;
  bool lefty = false;
  bool woofKey = false, meowKey = false;  // these have no note, and answer only now and then
  std::vector<Ref<AudioSource>> meows, woofs;
  Ref<ParticleSystem> starParticle;
  Asset<Sprite> CursorTexOn, CursorTexOff;

 private:
  void onStart() override;
  void onUpdate() override;
  void tilt(float degrees);
  void sound();

  Ref<Transform> keyChildObj;  // the part that tilts
  float startingRotationX = 0, pressedRotationX = 0;
};

}  // namespace mt
