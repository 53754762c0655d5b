#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace mt {

// Chance that leaves the game's own random numbers alone.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : generator_(seed) {}

  int below(int limit) { return int(generator_() % limit); }
  bool oneIn(int odds) { return below(odds) == 0; }
  float between(float low, float high) { return lerp(low, high, float(below(1001)) / 1000); }
  auto pick(const auto& list) { return list[below(int(std::size(list)))]; }

 private:
  std::mt19937_64 generator_;
};

}  // namespace mt
