/*
 * Compares a dad with one fixed combination of names, clothes and part styles, where every test
 * must pass.
 */
#include "hub/creator/HiddenCombination.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "state/records/Ririrod.h"

namespace mt {
namespace {

struct RequiredStyle {
  const char* partType;
  const char* key;
};

constexpr RequiredStyle requiredStyles[] = {{"bod", "slim parka"}, {"hair", "fluffed"},  {"eyes", "zelk"},
                                            {"nose", "bulby"},     {"mouth", "smirky"},  {"brows", "furrow"},
                                            {"glasses", "bifoc"},  {"facial hair", "no"}};

}  // namespace

bool resemblesHiddenName(std::string_view firstName, std::string_view lastName) {
  const std::string first = toLower(firstName);
  return (first == "barty" || first == "elroy") && toLower(lastName) == "gorrick";
}

bool matchesHiddenCombination(const Ririrod& dad) {
  // Capitals are free in the first name only: "BARTY Gorrick" passes, "Barty gorrick" does not.
  if (!resemblesHiddenName(dad.firstName, dad.lastName) || dad.lastName != "Gorrick") return false;
  if (dad.clothes != "polly papayas coat" && dad.clothes != "elm creek top") return false;
  return std::ranges::all_of(requiredStyles, [&](const RequiredStyle& style) {
    const PartDTO* part = dad.findPart(style.partType);
    // An absent part fails the match, so even "facial hair" must be there, with the key "no".
    return part && part->key == style.key;
  });
}

}  // namespace mt
