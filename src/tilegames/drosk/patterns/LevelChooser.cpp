/*
 * Puts a level together as a list of patterns: a start, middles until there are enough rows, and
 * an end. A middle is asked for with the top entrances of the pattern before it, so that the two
 * can join. The level number sets both the tier of the middles and the budget for enemies.
 */
#include "tilegames/drosk/patterns/LevelChooser.h"

#include <bit>

#include "engine/Engine.h"
#include "tilegames/drosk/patterns/PatternLoader.h"

namespace mt {

void LevelChooser::describe(Type<LevelChooser>& type) {
  type.field("minBoardLength", &LevelChooser::minBoardLength)
      .field("easyDifficultyIndex", &LevelChooser::easyDifficultyIndex)
      .field("mediumDifficultyIndex", &LevelChooser::mediumDifficultyIndex)
      .field("levelIntervalTillBoss", &LevelChooser::levelIntervalTillBoss);
}

std::vector<Asset<Pattern>> LevelChooser::choose(const PatternLoader& loader, int level) const {
  std::vector<Asset<Pattern>> patterns;
  int depth = 0;
  // Level 1 gives 0, level 7 gives 2 and level 8 gives 3.
  int budget = int(std::bit_width(unsigned(level))) - 1;  // the whole part of log2
  const auto add = [&](const Asset<Pattern>& pattern) {
    if (!pattern) throw Error("{} lacks a pattern for level {}", loader.patternLocation, level);
    patterns.push_back(pattern);
    depth += pattern->gridZ;
    // Patterns that are not of the Enemy type keep a count of 0 and cost nothing, even a connector
    // that stands in for an enemy pattern.
    budget -= pattern->enemyCount;
  };

  add(loader.GetStartPattern());
  // The rows of the start count too: with a start and middles of 7 rows, one middle makes 14 and
  // is enough for 13.
  while (depth < minBoardLength) {
    const int mask = patterns.back()->topEntrances;
    // A larger budget makes enemies likelier: a budget of 1 passes in about half of the draws, and
    // 3 in about five of six.
    const bool enemies = budget >= 1 && random::range(0.0f, float(budget)) > 0.5f;
    add(enemies ? withEnemies(loader, level, mask) : plain(loader, level, mask));
  }
  add(loader.GetEndPattern());
  return patterns;
}

Asset<Pattern> LevelChooser::plain(const PatternLoader& loader, int level, int mask) const {
  // With the default fields, levels 1 to 4 are easy, 5 to 14 medium and 15 onwards hard.
  if (level < easyDifficultyIndex) return loader.GetEasyPattern(mask);
  if (level < easyDifficultyIndex + mediumDifficultyIndex) return loader.GetMediumPattern(mask);
  return loader.GetHardPattern(mask);
}

// These tiers end a level later than the plain ones, so that each closes with its own boss.
Asset<Pattern> LevelChooser::withEnemies(const PatternLoader& loader, int level, int mask) const {
  // With the defaults, level 5 asks for an easy boss here while plain() already gives medium
  // patterns. The interval must not be 0.
  const bool boss = level % levelIntervalTillBoss == 0;
  if (level <= easyDifficultyIndex) {
    return boss ? loader.GetEnemyEasyBossPattern(mask) : loader.GetEnemyEasyPattern(mask);
  }
  if (level <= easyDifficultyIndex + mediumDifficultyIndex) {
    return boss ? loader.GetEnemyMediumBossPattern(mask) : loader.GetEnemyMediumPattern(mask);
  }
  return boss ? loader.GetEnemyHardBossPattern(mask) : loader.GetEnemyHardPattern(mask);
}

}  // namespace mt
