#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RunState.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Template.h"

namespace mt {

class Animator;
struct AudioClip;
class AudioSource;
class GroundCollider;
class Renderer;

// Anyone who walks the grid, a tile at a time and one to a tile; a subclass only decides which way.
// Standing, it is a child of the ground and rides with it. Stepping, it is a child of the pattern.
class DROSKCharacterController : public Component, public TriggerListener, public CollisionListener {
 public:
  enum class MovementStyle { DISCRETE_JUMP, DISCRETE_WALK, CONTINUOS_JUMP, CONTINUOS_WALK };
  friend EnumNames namesOf(MovementStyle);
  static void describe(Type<DROSKCharacterController>& type);

  // For a game whose patterns are turned round. Whoever sets them clears them again.
  static inline RunState<bool> flipVerticalInput{false}, flipHorizontalInput{false};

  // Steps by `horizontal` and `vertical`, unless a barrier or another character is in the way.
  void AttemptMove();
  // Seats it on the ground below and reacts to that, or lets it fall.
  void CheckGround();
  // Breaks off any step and seats it at that world point.
  void placeAt(Vec3 position);
  bool jumps() const;
  bool continuous() const;

  // These take the world points where a character would stand.
  Ref<Collider> barrierBetween(Vec3 from, Vec3 to) const;
  GroundCollider* groundUnder(Vec3 position) const;

  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override { feelPush(collision); }
  void onCollisionStay(const Collision& collision) override { feelPush(collision); }
  void onCollisionExit(const Collision& collision) override { feelPush(collision); }

  MovementStyle movementStyle = MovementStyle::DISCRETE_JUMP;
  float moveTime = 0.4f;  // seconds a step
  bool canSmash = false;
  bool activate = false;  // it decides nothing while this is off
  int lives = 1;
  bool invincible = false;

  bool idle = true;                          // standing, and free to step
  int horizontal = 0;                        // the step to come, in tiles along the pattern's x
  int vertical = 0;                          // and along its z
  bool skipTurn = false;                     // the ground or the game has chosen that step
  Ref<GroundCollider> parentGroundCollider;  // the tile that it holds
  Ref<GroundCollider> targetGroundCollider;  // the one reserved for the step under way

 protected:
  void onStart() override;
  void onUpdate() override;
  void onFixedUpdate() override;
  void onDestroy() override { releaseTiles(); }
  virtual void LifeLost(int currentLives);
  virtual void CharacterDead();

  void PlayIdleAnimation();
  void animate(const std::string& trigger);
  void centreOnGround();
  Sequence DisplayDamage();

  Ref<Animator> myAnimator;
  std::string prepAnimationName;
  float moveTimeTouchControls = 0.1f;  // seconds a step, for the player
  Asset<Template> Hearts;
  bool onSlidingGround = false;

 private:
  bool OccupyMoveToTile(Vec3 end);
  void face();
  void beginStep(Vec3 from, Vec3 to);
  void beginSmash(const Object& smashable, Vec3 from, Vec3 to);
  void refuseStep(GroundCollider& ground);
  void reactTo(const GroundCollider& ground);
  void releaseTiles();
  void hop(float progress);
  void playStepSound(const Asset<AudioClip>& clip, bool loop);
  void showOverlay(bool shown);
  void takeHit();
  void feelPush(const Collision& collision);
  Sequence SmoothMovement(Vec3 from, Vec3 to);
  Sequence SmashMovement(Vec3 from, Vec3 to);
  Sequence Fall();

  LayerMask barrierLayerMask, groundLayerMask;
  Vec3 barrierOffset, groundOffset;
  Asset<Template> Bonk, deathPE;
  std::string idleAnimationName, walkAnimationName;
  Ref<Transform> characterBase;  // carries the model, and is lifted in a hop
  float jumpHeight = 0;
  float fallSpeed = 10;         // units a second
  float invincibleTime = 1.5f;  // seconds
  bool flashWhiteOnDamage = false;
  float displayDamageTime = 0.125f;       // seconds on; twice that off
  std::vector<Ref<Renderer>> meshParts2;  // the flash
  Ref<AudioSource> myAudioSource, slapSound;
  Asset<AudioClip> walkSound, jumpSound;

  Task motion_;  // a step, a smash or a fall
  int prevHorizontal = 0, prevVertical = 0;
  bool onMovingPlatform = false;
  float originalMoveTime = 0;
  float timeSinceBonk = 0;
  float currentInvincibleTime = 0;
};

}  // namespace mt
