#pragma once

#include <array>

namespace mt {

struct DatePoints;

inline constexpr std::array<const char*, 5> rankLetters = {"D", "C", "B", "A", "S"};

// Where the total lies in the date's range, from 0 to 1. In an empty range only a higher total gives 1.
float scoreFraction(const DatePoints& tally);
// An index into rankLetters.
int rankOf(const DatePoints& tally);

}  // namespace mt
