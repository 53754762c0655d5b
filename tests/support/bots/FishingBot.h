#pragma once

#include "minigames/fishing/FishBoard.h"
#include "support/MinigameBot.h"

namespace mt {

struct FishMove {
  FishCell from, to;
};

// Where the key selector is.
FishCell aimedFish(const MinigameBot& bot);
void pickFish(MinigameBot& bot, FishCell cell);
void swapFish(MinigameBot& bot, FishMove move);

// Reads the intro and makes the best move, at a human pace, until the rank screen is up. The easy mode has
// none: there it stops at the closing line.
void playFishing(MinigameBot& bot);

}  // namespace mt
