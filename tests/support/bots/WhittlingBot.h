#pragma once

#include "support/MinigameBot.h"

namespace mt {

// Reads the intro and carves all eight props. There is no rank: it ends as the scene begins to leave.
void playWhittling(MinigameBot& bot);

// Reads the intro and opens the knife; it ends with the first stick in hand.
void openWhittlingKnife(MinigameBot& bot);
// Moves the knife the whole length of the stick and lets go.
void strokeKnife(MinigameBot& bot, bool upwards);

}  // namespace mt
