/*
 * Hangs a pattern on an image; the drift goes into the pattern itself, not a copy.
 */
#include "story/Wallpaper.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace mt {

void hangWallpaper(Image& wall, const Asset<Material>& pattern) {
  wall.material = pattern;
  pattern->setVector("_OffsetSpeed", wallpaperDrift);
}

}  // namespace mt
