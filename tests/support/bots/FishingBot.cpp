/*
 * Plays the fishing game by trying each possible swap on a copy of the board and making the one
 * worth most. Cells become screen positions for touch and mouse, or pushes of the selector for
 * keys and pad. playFishing repeats this each time the game awaits a move, until the game is over.
 */
#include "support/bots/FishingBot.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "minigames/fishing/Fishing3.h"

namespace mt {
namespace {

constexpr float thinkingTime = 1;  // seconds

// Rebuilds the board fish by fish and swaps on the copy, so the running game is not disturbed by
// moves that are only being weighed.
int pointsFor(const Fishing3& game, FishMove move) {
  FishBoard trial(game.Width, game.Height, int(game.FishTypeData.size()) - game.SpecialCount);
  for (const auto& fish : game.board().fish()) trial.add(fish->cell()).FishType = fish->FishType;
  trial.swap(move.from, move.to);
  return trial.judge(move.from, move.to, true).points(0);
}

FishMove bestMove(const Fishing3& game) {
  FishMove best;
  int most = -1;
  for (const auto& first : game.board().fish()) {
    for (const auto& second : game.board().fish()) {
      const FishMove move{first->cell(), second->cell()};
      // Fish that do not touch score -1, which cannot beat the starting -1, while a touching swap
      // worth 0 can. The first of equal moves is kept.
      const int points = move.from.touches(move.to) ? pointsFor(game, move) : -1;
      if (points > most) std::tie(most, best) = std::pair(points, move);
    }
  }
  return best;
}

Vec2 spotOf(const MinigameBot& bot, FishCell cell) {
  const Fishing3& game = bot.the<Fishing3>();
  return game.Camera->worldToScreen(game.box(cell).transform().position());
}

void push(MinigameBot& bot, FishCell from, FishCell to) {
  constexpr const char* keys[] = {"Left", "Right", "Down", "Up"};
  constexpr const char* buttons[] = {"dpleft", "dpright", "dpdown", "dpup"};
  // Columns are settled before rows. From column 2, row 3 to column 2, row 4 gives 2 + 1, which is
  // "Up", so rows count upwards.
  const int way = from.col != to.col ? to.col > from.col : 2 + (to.row > from.row);
  bot.device == Device::Keys ? bot.key(keys[way]) : bot.pad(buttons[way]);
}

}  // namespace

FishCell aimedFish(const MinigameBot& bot) {
  const Fishing3& game = bot.the<Fishing3>();
  // The selector's local position runs from -0.5 to 0.5 across the board. With a Width of 8, an x
  // of 0.0625 becomes 0.5625, then 4.5, and so column 4.
  const Vec3 place = game.keySelector->transform().localPosition() + 0.5f;
  return {int(place.x * float(game.Width)), int(place.y * float(game.Height))};
}

void pickFish(MinigameBot& bot, FishCell cell) {
  if (bot.device == Device::Touch) return bot.tap(spotOf(bot, cell));
  if (bot.device == Device::Mouse) return bot.click(spotOf(bot, cell));
  const Fishing3& game = bot.the<Fishing3>();
  // Each push should bring the selector one cell nearer, so width plus height is enough for the
  // longest way and ends the loop if it gets stuck.
  for (int pushes = 0; aimedFish(bot) != cell && pushes < game.Width + game.Height; ++pushes)
    push(bot, aimedFish(bot), cell);
  bot.press();
}

void swapFish(MinigameBot& bot, FishMove move) {
  // A finger drags from one fish to the other and a mouse clicks both. Keys and pad pick the first
  // and then push once towards the second.
  if (bot.device == Device::Touch) return bot.dragFinger(spotOf(bot, move.from), spotOf(bot, move.to));
  pickFish(bot, move.from);
  bot.points() ? pickFish(bot, move.to) : push(bot, move.from, move.to);
}

void playFishing(MinigameBot& bot) {
  const Fishing3& game = bot.the<Fishing3>();
  const auto over = [&] { return bot.ranked() || bot.holds("block QUITEASY"); };
  bot.readUntil([&] { return game.awaitsMove(); });
  while (!over()) {
    bot.wait(thinkingTime);
    // Asked again because the game may have moved on during the pause for thought.
    if (game.awaitsMove()) swapFish(bot, bestMove(game));
    bot.until([&] { return game.awaitsMove() || over(); });
  }
}

}  // namespace mt
