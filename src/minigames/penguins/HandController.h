#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Resources.h"

namespace mt {

class GameFlow;
class PenguinSFX;
class Rigidbody2D;
struct Template;

// The launcher in the gateway, which the player aims and fires.
class HandController : public Component {
 public:
  static void describe(Type<HandController>& type);

  void FireHand();

  Ref<PenguinSFX> penguinSFX;
  Ref<Transform> handApparatus;  // its z axis is the line of fire
  Asset<Template> projectileHand, projectileHandMoney;
  Ref<Object> arrow;
  Ref<Transform> projectileSpawnSpot;
  float offsetX = 0;           // flattens the pointer's aim
  float rotSpeed = 0;          // degrees a second, by stick or keys
  float TimeHandStop = 0.25f;  // seconds between throws, at least
  Vec3 toDir = axis::right;

 private:
  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;

  void aimWithStick();
  void aimWithPointer();

  Ref<GameFlow> gameFlow;
  float timeSinceHands = 0;
  int fireHandCountdown = 0;  // frames
};

// A thrown hand. One that holds money is used up by penguins.
class HandProjectile : public Component, public TriggerListener {
 public:
  static void describe(Type<HandProjectile>& type);

  bool hit = false;  // it bounces off what it meets
  Ref<Rigidbody2D> handRigid;
  bool moneyHand = false;
  int hp = 3;

 private:
  void onUpdate() override;
  void onTriggerEnter(Collider& other) override;

  float timeSinceCreated = 0;
};

}  // namespace mt
