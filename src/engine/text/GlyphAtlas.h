#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"

namespace mt {

class Texture;

// A rasterised glyph. It holds until the end of the frame.
struct AtlasGlyph {
  const Texture* page = nullptr;  // null for a blank
  Rect pixels;                    // from the pen
  Rect uv;
};

// Glyphs are rasterised when they are first drawn, and all dropped once they fill too many pages.
namespace glyphAtlas {

const AtlasGlyph& get(Font& font, const GlyphRequest& request);
int glyphCount();

}  // namespace glyphAtlas
}  // namespace mt
