#pragma once

#include "playtest/TileMap.h"
#include "support/MinigameBot.h"

namespace mt {

class DROSKPlayerController;
class Game1;

// Plays the tile games by looking at the board and pressing what a player would.
class TileBot : public MinigameBot {
 public:
  using MinigameBot::MinigameBot;

  // Each of these takes one step, or waits a frame.
  void headForGoal(const DROSKPlayerController& hero, const PatternRow& level);
  void runWithCake(const Game1& game, bool wantsHearts);

  // So that a change to the screens on the way in does not deal other levels.
  void dealAfresh();
  void stepTowards(const DROSKPlayerController& hero, Vec3 place);
  void pressButton(const std::string& name) { choose(*findObject(name)); }
};

}  // namespace mt
