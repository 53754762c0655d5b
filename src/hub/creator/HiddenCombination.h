#pragma once

namespace mt {

struct Ririrod;

// Whether the player has built, to the letter, the one dad whom the Lodge is waiting for.
bool matchesHiddenCombination(const Ririrod& dad);

}  // namespace mt
