#pragma once

#include <string_view>

namespace mt {

struct Ririrod;

// Whether the player has built, to the letter, the one dad whom the Lodge is waiting for.
bool matchesHiddenCombination(const Ririrod& dad);
// Whether it is his name, capitals aside.
bool resemblesHiddenName(std::string_view firstName, std::string_view lastName);

}  // namespace mt
