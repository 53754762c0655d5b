/*
 * Compares two bitmaps pixel by pixel, either as one number with its place or as a picture to look
 * at. Both use the largest difference in a single channel, and both expect pictures of one size.
 */
#include "support/PictureGap.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Error.h"

namespace mt {
namespace {

// The channels are not summed: (10, 20, 30) against (12, 15, 30) gives 5.
int channelGap(Pixel p, Pixel q, bool alpha) {
  return std::max(
      {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), alpha ? std::abs(p.a - q.a) : 0});
}

}  // namespace

Gap gapBetween(const Bitmap& a, const Bitmap& b, bool alpha) {
  if (a.width != b.width || a.height != b.height)
    throw Error("Pictures of {}x{} and {}x{} cannot be compared", a.width, a.height, b.width, b.height);
  Gap gap;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const int most = channelGap(a.at(x, y), b.at(x, y), alpha);
      // Only a larger gap replaces the last, so ties keep the first pixel in row order, and equal
      // pictures give 0 at (0, 0).
      if (most > gap.most) gap = {most, x, y};
    }
  }
  return gap;
}

Bitmap differenceBetween(const Bitmap& a, const Bitmap& b, int tolerance, bool alpha) {
  Bitmap difference(a.width, a.height);
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const Pixel p = a.at(x, y);
      // A pixel exactly `tolerance` apart still counts as alike.
      difference.at(x, y) =
          channelGap(p, b.at(x, y), alpha) > tolerance
              ? Pixel{255, 0, 0, 255}
              : Pixel{std::uint8_t(p.r / 4), std::uint8_t(p.g / 4), std::uint8_t(p.b / 4), 255};
    }
  }
  return difference;
}

}  // namespace mt
