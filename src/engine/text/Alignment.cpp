/*
 * Reads an alignment from a name or a pair of fractions, with one table serving both the lookup
 * and the list of names in the error.
 */
#include "engine/text/Alignment.h"

namespace mt {

const OrderedMap<Alignment>& namedAlignments() {
  static const OrderedMap<Alignment> named{
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
  return named;
}

void Codec<Alignment>::read(const Value& value, Alignment& out, const Resolver&) {
  if (value.isText()) {
    const Alignment* named = namedAlignments().find(value.asText());
    if (!named) value.fail(unknownName("alignment", value.asText(), namedAlignments().keys()));
    out = *named;
  } else {
    const Vec2 fractions = fromValue<Vec2>(value);
    out = {fractions.x, fractions.y};
  }
}

// The name is not kept: "top" is read as (0.5, 1) and written back as that pair.
Value Codec<Alignment>::write(const Alignment& alignment) { return toValue(alignment.fractions()); }

}  // namespace mt
