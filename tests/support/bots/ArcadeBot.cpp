/*
 * Starts the two arcade games and plays them one level at a time. The starting functions reseed
 * the random numbers and wait for the game to be ready; the clearing functions then call
 * headForGoal over and over until the level gives way to the next. Each returns with the next
 * level ready, so calls can follow one another.
 */
#include "support/bots/ArcadeBot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "support/bots/TileBot.h"
#include "tilegames/board/BoardManager.h"
#include "tilegames/board/Game2.h"
#include "tilegames/drosk/characters/DROSKAIController.h"
#include "tilegames/dungeon/Game3.h"

namespace mt {
namespace {

constexpr float levelLimit = 90;  // seconds

// So that a change to the screens on the way in does not deal other levels.
void dealAfresh(const MinigameBot& bot) { random::seed(bot.options().seed); }

// An odd enemyType marks a boss, so one such pattern among those placed is enough.
bool bossIn(const PatternRow& level) {
  return std::ranges::any_of(level.placed(),
                             [](const auto& placed) { return int(placed.pattern->enemyType) % 2; });
}

std::string namesIn(const PatternRow& level) {
  std::string names;
  for (const auto& placed : level.placed()) names += placed.pattern->name + "; ";
  return names;
}

}  // namespace

void startBoards(MinigameBot& bot) {
  // The seed is set after Start is chosen and before the wait for the board. The dungeon sets it
  // before its title is even awaited.
  bot.choose(*findObject("MenuPanel/Start"));
  dealAfresh(bot);
  bot.until([] { return bool(Game2::instance()->boardScript); });
}

Game3& startDungeon(MinigameBot& bot) {
  dealAfresh(bot);
  bot.until("text \"Go down\"");
  bot.choose(*findObject("Start"));
  return bot.the<Game3>();
}

bool clearBoard(MinigameBot& bot) {
  const Game2& game = *Game2::instance();
  const Ref<DROSKPlayerController> hero = game.boardScript->activeCharacter;
  // Read before play begins, because the board is gone once the level is cleared.
  const bool boss = bossIn(game.boardScript->board);
  // The level is over when boardScript goes empty. The hero is checked before each move that
  // dereferences it, and the time limit catches a hero who lives but gets nowhere.
  for (const float end = time::now() + levelLimit; game.boardScript;
       headForGoal(bot, *hero, game.boardScript->board)) {
    if (!hero || time::now() > end)
      throw Error("level {} was not cleared: {}", game.level, namesIn(game.boardScript->board));
  }
  bot.until([&] { return bool(game.boardScript); });
  return boss;
}

bool clearFloor(MinigameBot& bot) {
  const Game3& game = bot.the<Game3>();
  const int floor = game.floor;
  const bool boss = bossIn(game.currentFloor());
  // Here the floor number tells the end, as the Game3 object stays the same from floor to floor.
  for (const float end = time::now() + levelLimit; game.floor == floor;) {
    if (!game.activeCharacter || time::now() > end)
      throw Error("floor {} was not cleared: {}", floor, namesIn(game.currentFloor()));
    headForGoal(bot, *game.activeCharacter, game.currentFloor());
  }
  bot.until([&] { return game.activeCharacter->activate; });
  return boss;
}

}  // namespace mt
