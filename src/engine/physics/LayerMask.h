#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/Codec.h"

namespace mt {

// A set of object layers; in content, a list of their numbers.
class LayerMask {
 public:
  static constexpr int layerCount = 32;

  LayerMask() = default;
  LayerMask(std::initializer_list<int> layers);
  static LayerMask all();

  void add(int layer);
  bool has(int layer) const { return (bits_ >> (layer & 31) & 1) != 0; }

 private:
  std::uint32_t bits_ = 0;
};

template <>
struct Codec<LayerMask> {
  static void read(const Value& value, LayerMask& out, const Resolver&);
  static Value write(LayerMask mask);
};

}  // namespace mt
