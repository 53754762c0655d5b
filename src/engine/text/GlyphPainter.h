#pragma once

#include <optional>

#include "engine/text/TextLayout.h"

namespace mt {

class DrawList;
class Material;

// Draws laid-out text with glyphs of the size that it has on the screen, on whole pixels where it can.
class GlyphPainter {
 public:
  struct Lines {
    const ShapedText& shaped;
    const TextLayout& layout;
    float size;
    int visibleCharacters;
  };

  // Text that is `zooming` makes do with a few fixed sizes, so that it cannot flood the atlas.
  GlyphPainter(DrawList& list, const Lines& lines, const Material* material, bool zooming);

  void paintLetters(Vec2 topLeft, Color color) const { paint(topLeft, 0, color, true); }
  void paintSilhouette(Vec2 topLeft, float spread, Color color) const {
    paint(topLeft, spread, color, false);
  }

 private:
  void paint(Vec2 topLeft, float spread, Color color, bool tagColors) const;
  float rasterSize(float size) const;
  float snapToPixels(Vec2& pen) const;

  DrawList& list_;
  Lines lines_;
  const Material* material_;
  bool zooming_;
  float pixelsPerUnit_;
  std::optional<Vec2> pixelOrigin_;  // where the local origin is, when local axes follow the pixel grid
};

}  // namespace mt
