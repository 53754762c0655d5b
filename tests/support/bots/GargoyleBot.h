#pragma once

#include "support/MinigameBot.h"

namespace mt {

class GargManager;
class GargPiece;

// From the opening lines until the rank screen is up.
void playGargoyle(MinigameBot& bot);

// Reads the opening lines and sits through the countdown.
GargManager& awaitRepair(MinigameBot& bot);
void liftPiece(MinigameBot& bot, GargPiece& piece);
// Turns the held piece until it looks at the player, upright or not, and tries it.
void offerPiece(MinigameBot& bot, GargPiece& piece, bool upright = true);

}  // namespace mt
