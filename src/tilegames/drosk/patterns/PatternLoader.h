#pragma once

#include <string>
#include <vector>

#include "tilegames/drosk/GameService.h"
#include "tilegames/drosk/patterns/Pattern.h"

namespace mt {

// Sorts a game's patterns by kind and hands out random ones.
class PatternLoader : public GameService<PatternLoader> {
 public:
  using List = std::vector<Asset<Pattern>>;
  static constexpr int anyEntrance = -1;

  static void describe(Type<PatternLoader>& type);

  void LoadPatterns();  // only the first call does anything

  // Null, with a warning, when there is none.
  Asset<Pattern> GetIntroductoryPattern() const;
  Asset<Pattern> GetStartPattern() const;
  Asset<Pattern> GetEndPattern() const;
  Asset<Pattern> GetConnectorPattern() const;

  // One whose bottom shares an opening with the mask; failing that an easier one, and at last a connector.
  // With anyEntrance, any of the list or else null.
  Asset<Pattern> GetEasyPattern(int entranceInt) const;
  Asset<Pattern> GetMediumPattern(int entranceInt) const;
  Asset<Pattern> GetHardPattern(int entranceInt) const;
  Asset<Pattern> GetEnemyEasyPattern(int entranceInt) const;
  Asset<Pattern> GetEnemyEasyBossPattern(int entranceInt) const;
  Asset<Pattern> GetEnemyMediumPattern(int entranceInt) const;
  Asset<Pattern> GetEnemyMediumBossPattern(int entranceInt) const;
  Asset<Pattern> GetEnemyHardPattern(int entranceInt) const;
  Asset<Pattern> GetEnemyHardBossPattern(int entranceInt) const;

  std::string patternLocation;  // a folder of content/patterns
  std::string legend;           // a file of content/patterns/legends
  bool patternsLoaded = false;
  List introductoryPatterns, startPatterns, endPatterns, connectorPatterns;
  List easyPatterns, mediumPatterns, hardPatterns;
  List enemyEasyPatterns, enemyEasyBossPatterns, enemyMediumPatterns, enemyMediumBossPatterns;
  List enemyHardPatterns, enemyHardBossPatterns;

 private:
  using Getter = Asset<Pattern> (PatternLoader::*)(int) const;

  List& listFor(const Pattern& pattern);
  Asset<Pattern> fitting(const List& list, int entranceInt, Getter fallback) const;
};

}  // namespace mt
