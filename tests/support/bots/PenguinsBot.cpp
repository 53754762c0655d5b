/*
 * Throws hands at penguins until the money is available, then at the student until no hands are
 * left. Each throw is a tap or click on the target, or a launcher steered to the right angle and
 * fired. Both loops also stop when the game is no longer active, and the last wait is for the
 * rank.
 */
#include "support/bots/PenguinsBot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "minigames/penguins/GameFlow.h"
#include "minigames/penguins/HandController.h"
#include "minigames/penguins/PenguinController.h"
#include "minigames/penguins/StudentScript.h"
#include "playtest/VirtualInput.h"

namespace mt {
namespace {

float degreesOf(Vec3 direction) { return std::atan2(direction.y, direction.x) * radToDeg; }

// Whoever is nearest the gate, unless there is time for one that has not been counted.
void holdTheGate(MinigameBot& bot) {
  const auto flock = findAll<PenguinController>();
  // The lowest value is thrown at first. An escaping penguin at x 4 that has not given hits scores
  // 4, and one at x 2 that is not escaping scores 5, so the first is taken although it is farther
  // off.
  const auto safety = [](const PenguinController* penguin) {
    return penguin->transform().position().x + (penguin->gaveHits ? 2.f : 0.f) +
           (penguin->escaping ? 0.f : 3.f);
  };
  // A frame must still pass, or the callers' loops would spin with the game standing still.
  if (flock.empty()) return bot.step();
  throwHandAt(bot, (*std::ranges::min_element(flock, {}, safety))->transform().position());
}

}  // namespace

float launcherDegrees(const MinigameBot& bot) { return degreesOf(bot.the<HandController>().toDir); }

void steerLauncher(MinigameBot& bot, int way) {
  // Up is negative on the stick, hence the sign. With 0 the stick is centred, and both keys are
  // released below.
  if (bot.device == Device::Pad) return bot.input().padAxis("lefty", float(-way));
  bot.input().key("Up", way > 0);
  bot.input().key("Down", way < 0);
}

void throwHandAt(MinigameBot& bot, Vec3 spot) {
  if (bot.points()) {
    const Vec2 pixel(Camera::main()->worldToScreen(spot));
    bot.device == Device::Touch ? bot.tap(pixel) : bot.click(pixel);
  } else {
    const Vec3 launcher = bot.the<HandController>().handApparatus->position();
    // A target at 60 degrees is aimed at as 44, so that the loop does not chase a steeper angle.
    const float wanted = std::clamp(degreesOf(spot - launcher), -44.f, 44.f);
    const int way = wanted > launcherDegrees(bot) ? 1 : -1;
    // Multiplying by `way` makes one test serve both directions. Rising to 30, it goes on at 28
    // and stops at 29; overshooting turns the product negative and stops it too.
    const auto isShort = [&] { return (wanted - launcherDegrees(bot)) * float(way) > 1.5f; };
    for (int frame = 0; frame < 90 && isShort(); ++frame, bot.step()) steerLauncher(bot, way);
    // Lets go before the throw, or the launcher would go on turning.
    steerLauncher(bot, 0);
    bot.press();
  }
  bot.wait(0.25f);
}

void playPenguins(MinigameBot& bot) {
  bot.readDialog();
  const GameFlow& game = bot.the<GameFlow>();
  while (!game.moneyAvailable && game.gameActive) holdTheGate(bot);
  while (game.handsAvailable && game.gameActive) {
    throwHandAt(bot, game.studentScript->transform().position());
    // Penguins in the way take the money, and would stand there for as long as it kept coming.
    for (int throws = 0; throws < 4; ++throws) holdTheGate(bot);
  }
  bot.until([&] { return bot.ranked(); });
}

}  // namespace mt
