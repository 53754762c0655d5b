#pragma once

#include "engine/render/Bitmap.h"

namespace mt {

// How far apart two pictures of one size are: the largest difference in a channel, and where.
struct Gap {
  int most = 0;
  int x = 0, y = 0;
};

// Alpha counts only when `alpha`, since a window on the screen has none.
Gap gapBetween(const Bitmap& a, const Bitmap& b, bool alpha = true);

// To look at: red where they are more than `tolerance` apart, elsewhere `a` darkened.
Bitmap differenceBetween(const Bitmap& a, const Bitmap& b, int tolerance, bool alpha = true);

}  // namespace mt
