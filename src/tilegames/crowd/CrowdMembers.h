#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"

namespace mt {

// Someone who dances about the road, in random lurches.
class Enemy : public Component, public TriggerListener {
 public:
  // `pace` is the speed of the road and `centreX` the line that it drifts towards.
  void dance(float strength, float pace, float centreX);
  void respawnAt(Vec3 position);
  void onTriggerEnter(Collider& other) override;

  bool NeedsRespawn = false;  // it has dropped behind the wall

 private:
  void onCreate() override;

  float randMove = 0;  // seconds; it lurches when this passes 1
  Vec3 LastVelRot = axis::right;
};

// One of the wall of people behind the player, jostling about its place.
class WallEnemy : public Component {
 private:
  void onStart() override;
  void onUpdate() override;
  void Mosh();

  Vec3 localStart, nextPos;
  Quat nextDir;
  float timeSinceMosh = 0;
};

}  // namespace mt
