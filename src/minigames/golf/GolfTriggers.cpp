/*
 * Passes the ball's arrival in a cup or a pit on to the scene's GolfGame. Colliders not named
 * "ball" are ignored.
 */
#include "minigames/golf/GolfTriggers.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "minigames/golf/GolfGame.h"

namespace mt {

REGISTER_COMPONENT(HoleTrigger);
REGISTER_COMPONENT(GolfPitTrigger);

void HoleTrigger::onTriggerEnter(Collider& other) {
  if (other.name() == "ball") findFirst<GolfGame>()->BallEnter();
}

void GolfPitTrigger::onTriggerEnter(Collider& other) {
  if (other.name() == "ball") findFirst<GolfGame>()->BallPit();
}

}  // namespace mt
