#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace mt {

class Image;
class Material;

inline constexpr Vec4 wallpaperDrift{-0.01f, 0.01f, 0,
                                     0};  // a pattern's "_OffsetSpeed": screen heights a second

// Gives the image a dad's pattern, and sets the pattern drifting.
void hangWallpaper(Image& wall, const Asset<Material>& pattern);

}  // namespace mt
