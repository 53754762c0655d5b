#pragma once

#include "engine/core/Codec.h"

namespace mt {

// A place in a box, as fractions from its bottom left. Content writes [x, y] or one of center, left, right,
// top, bottom, top-left, top-right, bottom-left and bottom-right.
struct Alignment {
  float x = 0.5f;
  float y = 0.5f;

  Vec2 fractions() const { return {x, y}; }
  bool operator==(const Alignment&) const = default;
};

template <>
struct Codec<Alignment> {
  static void read(const Value& value, Alignment& out, const Resolver& resolver);
  static Value write(const Alignment& alignment);
};

const OrderedMap<Alignment>& namedAlignments();

}  // namespace mt
