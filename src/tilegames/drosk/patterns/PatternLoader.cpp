/*
 * Sorts the patterns of a folder into lists by type and deals out random ones that fit a mask of
 * entrances. LoadPatterns has to run first, since the getters only look at the lists. When nothing
 * in a list fits, the request passes to an easier list and in the end to the connectors.
 */
#include "tilegames/drosk/patterns/PatternLoader.h"

#include "engine/Engine.h"

namespace mt {
namespace {

Asset<Pattern> anyOf(const PatternLoader::List& list, std::string_view kind) {
  if (!list.empty()) return random::pick(list);
  log::warning("There are no {} patterns", kind);
  // The caller has to deal with null; LevelChooser turns it into an Error.
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(PatternLoader);

void PatternLoader::describe(Type<PatternLoader>& type) {
  type.field("isPersistant", &PatternLoader::isPersistant)
      .field("patternLocation", &PatternLoader::patternLocation, required)
      .field("legend", &PatternLoader::legend, required);
}

void PatternLoader::LoadPatterns() {
  if (patternsLoaded) return;
  log::info("Loading Patterns...");
  for (const Asset<Pattern>& pattern : Pattern::loadAll(patternLocation, legend)) {
    listFor(*pattern).push_back(pattern);
  }
  // Set last, so that a load that throws can be tried again. The lists are still untouched then,
  // because loadAll returns only when it has read everything.
  patternsLoaded = true;
}

PatternLoader::List& PatternLoader::listFor(const Pattern& pattern) {
  // Both in the order of their enumeration.
  const std::array byEnemyType{&enemyEasyPatterns,       &enemyEasyBossPatterns, &enemyMediumPatterns,
                               &enemyMediumBossPatterns, &enemyHardPatterns,     &enemyHardBossPatterns};
  // The enumerators serve as indices, so a new one needs its entry at the same place here. An
  // Enemy pattern, at 5, goes on to the list for its enemyType. That entry is looked up for the
  // other types too, which works because enemyType has a default.
  const std::array byType{&startPatterns,  &connectorPatterns,   &easyPatterns,
                          &mediumPatterns, &hardPatterns,        byEnemyType.at(int(pattern.enemyType)),
                          &endPatterns,    &introductoryPatterns};
  return *byType.at(int(pattern.type));
}

Asset<Pattern> PatternLoader::fitting(const List& list, int entranceInt, Getter fallback) const {
  // Without a mask there is no fallback either: an empty list gives null.
  if (entranceInt == anyEntrance) return list.empty() ? nullptr : random::pick(list);
  // A copy, because the erasing below must not empty the loader's own list.
  List candidates = list;
  std::erase_if(candidates,
                [=](const auto& pattern) { return (entranceInt & pattern->bottomEntrances) <= 0; });
  if (!candidates.empty()) return random::pick(candidates);
  // The fallback is a getter that calls fitting on its own list, so the search goes on step by
  // step. The connector at the end is not tested against the mask.
  return fallback ? (this->*fallback)(entranceInt) : GetConnectorPattern();
}

Asset<Pattern> PatternLoader::GetIntroductoryPattern() const {
  return anyOf(introductoryPatterns, "Introductory");
}
Asset<Pattern> PatternLoader::GetStartPattern() const { return anyOf(startPatterns, "Start"); }
Asset<Pattern> PatternLoader::GetEndPattern() const { return anyOf(endPatterns, "End"); }
Asset<Pattern> PatternLoader::GetConnectorPattern() const { return anyOf(connectorPatterns, "Connector"); }

Asset<Pattern> PatternLoader::GetEasyPattern(int entranceInt) const {
  // There is no easier list, so a failed search goes straight to a connector.
  return fitting(easyPatterns, entranceInt, nullptr);
}

Asset<Pattern> PatternLoader::GetMediumPattern(int entranceInt) const {
  return fitting(mediumPatterns, entranceInt, &PatternLoader::GetEasyPattern);
}

Asset<Pattern> PatternLoader::GetHardPattern(int entranceInt) const {
  // The whole chain is hard, medium, easy, connector.
  return fitting(hardPatterns, entranceInt, &PatternLoader::GetMediumPattern);
}

Asset<Pattern> PatternLoader::GetEnemyEasyPattern(int entranceInt) const {
  return fitting(enemyEasyPatterns, entranceInt, nullptr);
}

Asset<Pattern> PatternLoader::GetEnemyEasyBossPattern(int entranceInt) const {
  // Without a fitting boss, an ordinary enemy pattern of the same tier stands in.
  return fitting(enemyEasyBossPatterns, entranceInt, &PatternLoader::GetEnemyEasyPattern);
}

Asset<Pattern> PatternLoader::GetEnemyMediumPattern(int entranceInt) const {
  return fitting(enemyMediumPatterns, entranceInt, &PatternLoader::GetEnemyEasyPattern);
}

Asset<Pattern> PatternLoader::GetEnemyMediumBossPattern(int entranceInt) const {
  return fitting(enemyMediumBossPatterns, entranceInt, &PatternLoader::GetEnemyEasyBossPattern);
}

Asset<Pattern> PatternLoader::GetEnemyHardPattern(int entranceInt) const {
  return fitting(enemyHardPatterns, entranceInt, &PatternLoader::GetEnemyMediumPattern);
}

Asset<Pattern> PatternLoader::GetEnemyHardBossPattern(int entranceInt) const {
  // A boss gives way to the boss of the tier below before any ordinary enemies: hard boss, medium
  // boss, easy boss, easy enemies, connector.
  return fitting(enemyHardBossPatterns, entranceInt, &PatternLoader::GetEnemyMediumBossPattern);
}

}  // namespace mt
