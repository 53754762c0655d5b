#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"

namespace mt {

class AudioSource;
class PlayerController;
class RadioHandsController;
class RadioSFXPlayer;
class Rigidbody;

// Something loose on the bench. Its first collider is its solid shape, and its name says what it is.
class ItemPickup : public Component, public TriggerListener, public ColliderPointerListener {
 public:
  static void describe(Type<ItemPickup>& type);

  void coconutShakeDone() { coconutArmed = false; }

  void onMouseOver() override;
  void onTriggerEnter(Collider& other) override;

  Ref<PlayerController> playerController;
  Ref<RadioSFXPlayer> radioSFXPlayer;
  bool pitchBend = false;
  bool holding = false;
  bool coin = false;  // flips when it is let go
  bool coconut = false;
  bool coconutArmed = false;  // carried since it last shook the view
  Ref<AudioSource> hitSound;
  Ref<Object> handTrigger;

 private:
  void onStart() override;
  void onLateUpdate() override;  // after the hand has moved and grabbed
  void followHand(float radius);
  void stayOnBench(float radius);
  void release();
  void playContactSounds();

  Ref<RadioHandsController> handsController;
  Ref<Rigidbody> body_;
  Ref<Collider> shape_;
  float gameTime = 0;
  float dropTime = 0;  // seconds until brushing against it can pick it up again
};

}  // namespace mt
