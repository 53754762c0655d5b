#pragma once

#include "support/MinigameBot.h"

namespace mt {

class SkeeballController;
class SkeeballScoreZone;

// The ring that the player sees lit.
const SkeeballScoreZone& litHole();
bool readyToRoll(const SkeeballController& game);
// Reads the intro and goes for the fifty until the rank screen is up.
void playSkeeball(MinigameBot& bot);

}  // namespace mt
