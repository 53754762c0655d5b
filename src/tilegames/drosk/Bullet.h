#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Template.h"

namespace mt {

// A pooled shot that flies straight ahead until it meets something or has gone its range.
class Bullet : public Component, public TriggerListener {
 public:
  static void describe(Type<Bullet>& type);
  static Bullet& fire(const Asset<Template>& original, Vec3 from, Quat aim, float tiles, float speed);

  void release();
  void onTriggerEnter(Collider& other) override;

  float moveSpeed = 4;  // units a second
  float maxDistanceInTiles = 2;

 private:
  void onEnable() override { currentMoveDistance = 0; }
  void onUpdate() override;

  float currentMoveDistance = 0;
};

}  // namespace mt
