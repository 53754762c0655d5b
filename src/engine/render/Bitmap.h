#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace mt {

// A colour in eight bits a channel, with straight alpha.
struct Pixel {
  static Pixel from(const Color& color);
  Color color() const;
  bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A picture in memory. Like the screen, it starts at the bottom left.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Bitmap&) const = default;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace mt
