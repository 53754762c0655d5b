#pragma once

#include "support/MinigameBot.h"

// Plays the tile games by looking at the board and pressing what a player would.
namespace mt {

class DROSKPlayerController;
class Game1;
class PatternRow;

// From the crowd game's intro until its rank screen is up.
void playCrowd(MinigameBot& bot);

// Each of these takes one step, or waits a moment.
void headForGoal(MinigameBot& bot, const DROSKPlayerController& hero, const PatternRow& level);
void runWithCake(MinigameBot& bot, const Game1& game, bool wantsHearts);

}  // namespace mt
