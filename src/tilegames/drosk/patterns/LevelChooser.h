#pragma once

#include <vector>

#include "tilegames/drosk/patterns/Pattern.h"

namespace mt {

class PatternLoader;

// How the levels of an arcade cabinet grow harder.
struct LevelChooser {
  static void describe(Type<LevelChooser>& type);

  // A start, middles whose enemies are paid from a budget that grows with the level, and an end.
  // Throws Error when the loader lacks a kind that is needed.
  std::vector<Asset<Pattern>> choose(const PatternLoader& loader, int level) const;

  int minBoardLength = 13;         // rows before the end pattern
  int easyDifficultyIndex = 5;     // levels
  int mediumDifficultyIndex = 10;  // further levels
  int levelIntervalTillBoss = 5;

 private:
  Asset<Pattern> plain(const PatternLoader& loader, int level, int mask) const;
  Asset<Pattern> withEnemies(const PatternLoader& loader, int level, int mask) const;
};

}  // namespace mt
