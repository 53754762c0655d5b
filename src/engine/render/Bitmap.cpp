/*
 * Converts colours between floats and bytes, and fills new bitmaps.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>

namespace mt {

Pixel Pixel::from(const Color& color) {
  // The added 0.5 rounds to nearest: 0.5 becomes 128. Above 1 gives 255; negatives and NaN give 0.
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

}  // namespace mt
