/*
 * Runs the race by holding the push until stamina is nearly spent and letting go until it has
 * recovered. A power-up breaks off either phase and is played with short taps instead. The loop
 * ends with the race, and the rank screen is awaited after it.
 */
#include "support/bots/RaceBot.h"

#include <fmt/core.h>

#include "tilegames/race/VudivRunning.h"

namespace mt {

VudivRunning& awaitWhistle(MinigameBot& bot) {
  bot.readDialog();
  for (const char* call : {"READY!", "SET!", "RUN THAT DAD!"})
    bot.until(fmt::format("text \"{}\"", call), 1.5f);
  return bot.the<VudivRunning>();
}

void playRace(MinigameBot& bot) {
  const VudivRunning& game = awaitWhistle(bot);
  const auto interrupted = [&] { return game._poweredUp || game._gameFinished; };
  while (!game._gameFinished) {
    if (game._poweredUp) {
      bot.hold(true);
      bot.until([&] { return game._powerUpLeapIntensity < 0.6f; });
      bot.hold(false);
      bot.wait(0.13f);
      continue;
    }
    bot.hold(true);
    // The wide band from 0.1 to 0.7 gives long pushes and breaths instead of a flutter around one
    // value.
    bot.until([&] { return interrupted() || game.PlayerStamina < 0.1f; });
    bot.hold(false);
    bot.until([&] { return interrupted() || game.PlayerStamina > 0.7f; });
  }
  bot.until([&] { return bot.ranked(); });
}

}  // namespace mt
