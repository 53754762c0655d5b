#include "support/bots/GolfBot.h"

#include <cmath>

#include "engine/Engine.h"
#include "minigames/golf/GolfGame.h"

namespace mt {
namespace {

// Each lies in the middle of a range of angles that a person can hit.
constexpr Shot sinkingShots[golf::holeCount] = {{0},   {-27}, {-30}, {14},  {0},  {13}, {0},   {22}, {-20},
                                                {-14}, {36},  {0},   {-14}, {16}, {0},  {-19}, {26}, {0, 2}};

}  // namespace

void putt(MinigameBot& bot, Shot shot) {
  const GolfGame& game = bot.the<GolfGame>();
  bot.until([&] { return game.aiming(); });
  bot.wait(shot.patience);
  bot.until([&] {
    const Vec3 aim = game.Club->transform().forward();
    return std::abs(std::atan2(aim.x, aim.z) * radToDeg - shot.angle) < 0.5f;
  });
  bot.press();
}

void playGolf(MinigameBot& bot) {
  const GolfGame& game = bot.the<GolfGame>();
  for (int hole = 0; !bot.ranked(); ++hole) {
    putt(bot, sinkingShots[hole]);
    // The first hole is for practice and counts for nothing, so the banner tells.
    bot.until([&] { return bot.holds("text SCORE!") || bot.holds("text MISS!"); });
    if (bot.holds("text MISS!")) throw Error("the putt on hole {} missed", hole + 1);
    bot.until([&] { return game.Level > hole; });
  }
}

}  // namespace mt
