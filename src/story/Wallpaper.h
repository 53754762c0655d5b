#pragma once

#include "engine/scene/Resources.h"

namespace mt {

class Image;
class Material;

// Gives the image a dad's pattern, and sets the pattern drifting.
void hangWallpaper(Image& wall, const Asset<Material>& pattern);

}  // namespace mt
