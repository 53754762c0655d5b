#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace mt {

class Animator;
class Collider;
class customCharSkinController;
class PlayerController;
class RadioZone;
class Renderer;

// The hand over the bench. It follows the pointer, or a cursor that keys and sticks steer.
class RadioHandsController : public Component {
 public:
  static constexpr float gripThreshold = 0.2f;  // of combinedInput
  static constexpr float settlingTime = 1;      // seconds before anything can be picked up

  static void describe(Type<RadioHandsController>& type);

  // Does nothing unless the hand is empty and over the button, and Raduvi has finished talking.
  void tryPowerButton();
  Sequence gameDone();
  void ResumeControl() { handPressingButton = false; }

  Ref<Collider> handCollider;
  LayerMask rayMask;
  Ref<PlayerController> playerController;
  Ref<customCharSkinController> skinToneController;
  Ref<Transform> rightHand;
  Ref<Animator> HandAnim;
  Ref<Transform> RespawnOut;  // the box that items stay in; its scale is the size
  float handUpRightY = 0;     // the height that the open hand floats at
  float handGrabDownY = 0;    // added to that by a grab
  bool JoyInputActive = false;
  float xPosR = 0, zPosR = 0;  // the stick's cursor, in fractions of the screen
  float yPosR = 0;
  float moveMultiplier = 0.1f;  // screens a second
  float combinedInput = 0;      // the grip, from 0 to 1
  Ref<Transform> handExactPos;  // between finger and thumb
  Ref<Transform> TargetDebug;   // marks the spot that the open hand is over
  Ref<Transform> raySource;     // trembles until the hand finds the button
  Ref<Transform> elbowOrigin;
  float holdingLimit = 0.2f;  // seconds into a carry for which more can be scooped up
  float timeSinceRaduviAppeared = 0;
  bool isHolding = false;
  Ref<Object> powerButton;
  bool overButton = false;
  Ref<RadioZone> radioZone;
  bool handPressingButton = false;  // takes no input until ResumeControl
  Ref<Object> holdTrigger;
  Ref<Renderer> handMesh;
  bool canJoyToggle = true;

 private:
  void onStart() override;
  void onUpdate() override;
  void onDisable() override;
  Vec2 moveScreenPoint();
  void feelAlong(const Ray& ray);
  void readGrip();
  void followDevice();
  void posePressing();
  void poseCarrying(Vec2 screenPoint);
  void poseFree(const Ray& ray);

  float distTest = 0;  // to what the ray hit; 0 after a miss
  float holdingTime = 0;
  float gameTime = 0;
};

// Lets keys and controllers press the power button, which otherwise takes only clicks and taps.
class RadioStickButton : public Component {
 public:
  static void describe(Type<RadioStickButton>& type);

  Ref<RadioHandsController> hands;
  Callback onPress;

 private:
  void onLateUpdate() override;
};

// The other hand, which keeps out of the way.
class HandAnimController : public Component {
 public:
  static void describe(Type<HandAnimController>& type);

  Ref<RadioHandsController> gameController;
  float TEMPY = 0;

 private:
  void onUpdate() override;
};

}  // namespace mt
