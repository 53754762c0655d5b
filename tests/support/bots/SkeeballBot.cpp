/*
 * Rolls only while the aiming light is closest to a hole worth fifty; at other times it lets the
 * game run on one step.
 */
#include "support/bots/SkeeballBot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "minigames/skeeball/SkeeballController.h"
#include "minigames/skeeball/SkeeballTriggers.h"

namespace mt {

const SkeeballScoreZone& litHole() {
  // The light is found even while inactive. The lane needs at least one zone, since the nearest is
  // dereferenced unchecked.
  const Vec3 light = findObject("Aim", Search::IncludeInactive)->transform().position();
  const auto holes = findObject("RedLane")->getAllInChildren<SkeeballScoreZone>();
  return **std::ranges::min_element(
      holes, {}, [&](const auto* hole) { return glm::distance(hole->transform().position(), light); });
}

bool readyToRoll(const SkeeballController& game) { return !game.tooHot && findObject("Meter"); }

void playSkeeball(MinigameBot& bot) {
  bot.readDialog();
  const auto& game = bot.the<SkeeballController>();
  while (!bot.ranked()) readyToRoll(game) && litHole().pointValue == 50 ? bot.press() : bot.step();
}

}  // namespace mt
