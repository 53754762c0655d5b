#pragma once

#include "engine/render/Texture.h"

namespace mt {

// Covers a rectangle of screen pixels, over everything else, for this frame only.
void drawOverScreen(const Rect& rect, const Color& color, Asset<Texture> texture = nullptr);

}  // namespace mt
