#include "support/PictureGap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Error.h"

namespace mt {
namespace {

int channelGap(Pixel p, Pixel q, bool alpha) {
  return std::max(
      {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), alpha ? std::abs(p.a - q.a) : 0});
}

// Over the pixels of the area that `counts`.
template <class Counts>
Gap gapOver(const Bitmap& a, const Bitmap& b, bool alpha, const Rect& area, Counts counts) {
  if (a.width != b.width || a.height != b.height)
    throw Error("Pictures of {}x{} and {}x{} cannot be compared", a.width, a.height, b.width, b.height);
  const int left = std::max(int(area.x), 0), bottom = std::max(int(area.y), 0);
  const int right = std::min(int(std::ceil(area.max().x)), a.width);
  const int top = std::min(int(std::ceil(area.max().y)), a.height);
  Gap gap;
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      const int most = channelGap(a.at(x, y), b.at(x, y), alpha);
      if (most > gap.most && counts(x, y)) gap = {most, x, y};
    }
  }
  return gap;
}

Rect whole(const Bitmap& picture) { return {0, 0, float(picture.width), float(picture.height)}; }

}  // namespace

Gap gapBetween(const Bitmap& a, const Bitmap& b, bool alpha) {
  return gapOver(a, b, alpha, whole(a), [](int, int) { return true; });
}

Gap gapWithin(const Bitmap& a, const Bitmap& b, const Rect& area, bool alpha) {
  return gapOver(a, b, alpha, area, [](int, int) { return true; });
}

Gap gapOutside(const Bitmap& a, const Bitmap& b, std::span<const Rect> areas, bool alpha) {
  return gapOver(a, b, alpha, whole(a), [&](int x, int y) {
    const Vec2 centre(float(x) + 0.5f, float(y) + 0.5f);
    return std::ranges::none_of(areas, [&](const Rect& area) { return area.contains(centre); });
  });
}

Bitmap differenceBetween(const Bitmap& a, const Bitmap& b, int tolerance, bool alpha) {
  Bitmap difference(a.width, a.height);
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const Pixel p = a.at(x, y);
      difference.at(x, y) =
          channelGap(p, b.at(x, y), alpha) > tolerance
              ? Pixel{255, 0, 0, 255}
              : Pixel{std::uint8_t(p.r / 4), std::uint8_t(p.g / 4), std::uint8_t(p.b / 4), 255};
    }
  }
  return difference;
}

}  // namespace mt
