/*
 * Rewards the player for broken pots and touched coins, giving the visual back to the pool in both
 * cases while the tile itself stays in the pattern.
 */
#include "tilegames/drosk/tiles/Treasure.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "tilegames/drosk/DROSKManager.h"
#include "tilegames/drosk/Effects.h"

namespace mt {

REGISTER_COMPONENT(Pot);
REGISTER_COMPONENT(Coin);

void Pot::describe(Type<Pot>& type) {
  type.inherit<LevelTiles>().field("destructionPE", &Pot::destructionPE);
}

void Pot::Smash(float delay) {
  after(delay, [this] { DestroyMe(); });
}

void Pot::DestroyMe() {
  constexpr float burstHeight = 4;
  if (!myPrefab) return;  // a quick character strikes twice before it breaks
  const Vec3 position = transform().position();
  // The effect plays at a fixed world height, whereas the manager is given a point that far above
  // the tile.
  PlayFX(destructionPE, {position.x, burstHeight, position.z});
  releaseVisual();
  DROSKManager::instance()->SmashPot(position + axis::up * burstHeight);
}

void Coin::onTriggerEnter(Collider& other) {
  if (other.object().tag != "Player") return;
  DROSKManager::instance()->PickupCoin(transform().position());
  // Comes last, as the coin is part of the visual that goes: its position and its parent tile are
  // read while it is still in place.
  object().getInParents<LevelTiles>()->releaseVisual();
}

}  // namespace mt
