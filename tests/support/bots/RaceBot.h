#pragma once

#include "support/MinigameBot.h"

namespace mt {

class VudivRunning;

// From the opening lines until the rank screen is up, at a human pace: long pushes and breaths, and four
// taps a second in a power-up.
void playRace(MinigameBot& bot);

// Reads the opening lines and sits through the countdown.
VudivRunning& awaitWhistle(MinigameBot& bot);

}  // namespace mt
