#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"

namespace mt {

// On a cup: tells the game when the ball drops in.
class HoleTrigger : public Component, public TriggerListener {
  void onTriggerEnter(Collider& other) override;
};

// On a pit: tells the game when the ball is lost in it.
class GolfPitTrigger : public Component, public TriggerListener {
  void onTriggerEnter(Collider& other) override;
};

}  // namespace mt
