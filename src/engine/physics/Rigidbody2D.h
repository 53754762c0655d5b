#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

// Has physics move its object in x and y and turn it about z, with the 2D colliders on and below it as its
// shape. To place or turn it, set its transform.
class Rigidbody2D : public Component {
 public:
  static void describe(Type<Rigidbody2D>& type);

  Vec2 velocity;
  float angularVelocity = 0;  // degrees a second, anticlockwise
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  bool isKinematic = false;  // keeps its velocity, whatever it meets
  bool freezeRotation = false;

 private:
  void onEnable() override;
  void onDisable() override;
  void noteColliders();
};

}  // namespace mt
