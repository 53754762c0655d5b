#pragma once

#include "engine/core/Math.h"
#include "support/MinigameBot.h"

namespace mt {

// Reads the intro, holds the gate and pays the student. It ends with the rank screen up and unread.
void playPenguins(MinigameBot& bot);

// Aims the launcher at a spot of the field, throws, and waits until it can throw again.
void throwHandAt(MinigameBot& bot, Vec3 spot);
// By keys or stick: 1 is up, -1 down and 0 lets go.
void steerLauncher(MinigameBot& bot, int way);
float launcherDegrees(const MinigameBot& bot);

}  // namespace mt
