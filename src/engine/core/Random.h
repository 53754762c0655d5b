#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Math.h"

// The one seeded generator of a run.
namespace mt::random {

using State = std::uint64_t;

void seed(std::uint64_t seed);
State state();
void setState(State state);

float value();                      // 0 to 1
float range(float min, float max);  // max included
int range(int min, int max);        // max excluded; min when the range is empty
Vec2 insideUnitCircle();
Vec3 insideUnitSphere();

// The list must not be empty.
template <class List>
auto& pick(List& list) {
  return list.at(range(0, int(list.size())));
}

template <class List>
void shuffle(List& list) {
  for (int i = int(list.size()) - 1; i > 0; --i) std::swap(list[i], list[range(0, i + 1)]);
}

}  // namespace mt::random
