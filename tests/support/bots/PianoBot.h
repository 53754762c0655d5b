#pragma once

#include "support/MinigameBot.h"

namespace mt {

// From the opening lines until the rank screen is up. Sitting still is as good a performance as any.
inline void playPiano(MinigameBot& bot) {
  bot.readDialog();
  bot.until([&] { return bot.ranked(); }, 100);
}

}  // namespace mt
