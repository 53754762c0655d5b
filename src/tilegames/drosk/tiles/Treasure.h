#pragma once

#include "engine/physics/Listeners.h"
#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {

// Stands on another tile and blocks the way until it is smashed, for gold.
class Pot : public LevelTiles, public ISmashable {
 public:
  static void describe(Type<Pot>& type);

  void Smash(float delay) override;

  Asset<Template> destructionPE;

 private:
  void DestroyMe();
};

// Part of a tile's visual, which goes when the player touches it.
class Coin : public Component, public TriggerListener {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace mt
