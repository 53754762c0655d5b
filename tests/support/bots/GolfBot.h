#pragma once

#include "support/MinigameBot.h"

namespace mt {

struct Shot {
  float angle;         // degrees right of straight ahead
  float patience = 0;  // seconds to let an obstacle pass
};

void putt(MinigameBot& bot, Shot shot);
// Plays each hole until the rank screen is up. Throws when a putt misses.
void playGolf(MinigameBot& bot);

}  // namespace mt
