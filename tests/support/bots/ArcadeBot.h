#pragma once

#include "support/MinigameBot.h"

namespace mt {

class Game3;

// From each cabinet's own title into its first level.
void startBoards(MinigameBot& bot);
Game3& startDungeon(MinigameBot& bot);

// Both play one level, and throw when the hero dies or gets nowhere. True when it had a boss.
bool clearBoard(MinigameBot& bot);
bool clearFloor(MinigameBot& bot);

}  // namespace mt
