/*
 * Holds a set of layers as one bit each and converts it to and from a list of numbers, which comes
 * back sorted and without duplicates.
 */
#include "engine/physics/LayerMask.h"

namespace mt {

LayerMask::LayerMask(std::initializer_list<int> layers) {
  for (int layer : layers) add(layer);
}

LayerMask LayerMask::all() {
  LayerMask mask;
  mask.bits_ = ~0u;
  return mask;
}

// Wraps the number into 0 to 31, as a wider shift is undefined: 33 sets bit 1.
void LayerMask::add(int layer) { bits_ |= 1u << (layer & 31); }

void Codec<LayerMask>::read(const Value& value, LayerMask& out, const Resolver&) {
  out = {};
  for (const Value& layer : value.asList()) {
    if (layer.asInt() < 0 || layer.asInt() >= LayerMask::layerCount) layer.fail("layers run from 0 to 31");
    out.add(layer.asInt());
  }
}

Value Codec<LayerMask>::write(LayerMask mask) {
  Value::List layers;
  for (int layer = 0; layer < LayerMask::layerCount; ++layer) {
    if (mask.has(layer)) layers.emplace_back(layer);
  }
  return layers;
}

}  // namespace mt
