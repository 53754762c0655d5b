#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "tilegames/drosk/GameService.h"

namespace mt {

// Passes what happens in a level on to the calls that the scene has wired.
class DROSKManager : public GameService<DROSKManager> {
 public:
  static void describe(Type<DROSKManager>& type);

  void EndLevel();
  void SmashPot(Vec3 potLocation);
  void PickupCoin(Vec3 coinLocation);
  void PlayerLifeLost(int currentLives);
  void PlayerDead();

  Callback nextLevelEvents;
  Callback potSmashEvents;    // with the place
  Callback coinPickupEvents;  // with the place
  Callback lifeLostEvents;    // with the lives that are left
  Callback playerDeadEvents;
};

// Sends a message of the scene's choosing when the goal is reached.
class EndLevel : public Component {
 public:
  static void describe(Type<EndLevel>& type);

  void NextLevel();

  Ref<Object> nextLevelTargetObject;
  std::string nextLevelFunctionName;
};

}  // namespace mt
