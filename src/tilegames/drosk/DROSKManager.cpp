/*
 * Turns reports from a level into a log line and a call of the matching callback, with the place
 * or the lives as its argument where there is one. The manager keeps no count and filters nothing,
 * so a report made twice is passed on twice. The EndLevel component is separate: it sends its
 * message straight to an object and does not go through the manager.
 */
#include "tilegames/drosk/DROSKManager.h"

#include "engine/Engine.h"

namespace mt {

REGISTER_COMPONENT(DROSKManager);
REGISTER_COMPONENT(EndLevel);

void DROSKManager::describe(Type<DROSKManager>& type) {
  type.field("isPersistant", &DROSKManager::isPersistant)
      .field("nextLevelEvents", &DROSKManager::nextLevelEvents)
      .field("potSmashEvents", &DROSKManager::potSmashEvents)
      .field("coinPickupEvents", &DROSKManager::coinPickupEvents)
      .field("lifeLostEvents", &DROSKManager::lifeLostEvents)
      .field("playerDeadEvents", &DROSKManager::playerDeadEvents);
}

void DROSKManager::EndLevel() {
  log::info("Go to next level");
  nextLevelEvents();
}

void DROSKManager::SmashPot(Vec3 potLocation) {
  log::info("Pot smashed");
  potSmashEvents(potLocation);
}

void DROSKManager::PickupCoin(Vec3 coinLocation) {
  log::info("Coin picked up");
  coinPickupEvents(coinLocation);
}

void DROSKManager::PlayerLifeLost(int currentLives) {
  log::info("Player loses a life and now has {} lives", currentLives);
  lifeLostEvents(currentLives);
}

void DROSKManager::PlayerDead() {
  log::info("Player Dead");
  playerDeadEvents();
}

void EndLevel::describe(Type<EndLevel>& type) {
  type.field("nextLevelTargetObject", &EndLevel::nextLevelTargetObject)
      .field("nextLevelFunctionName", &EndLevel::nextLevelFunctionName)
      .method("NextLevel", &EndLevel::NextLevel);
}

void EndLevel::NextLevel() {
  // The message goes by a name held as text, which the compiler can't check against the target's
  // methods.
  if (nextLevelTargetObject) nextLevelTargetObject->send(nextLevelFunctionName);
}

}  // namespace mt
