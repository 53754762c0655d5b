/*
 * Turns laid-out glyphs into textured quads for a draw list. For each glyph it picks a raster
 * size, moves the pen onto the pixel grid if the axes allow, fetches the picture from the atlas
 * and adds a quad to the batch of the current page. Silhouettes for shadows and outlines take the
 * same path with a spread and one plain colour.
 */
#include "engine/text/GlyphPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"

namespace mt {
namespace {

constexpr float smallestRaster = 2;   // pixels an em
constexpr float largestRaster = 384;  // larger text is magnified
constexpr float zoomSizesPerDoubling = 3;
constexpr float shiftsPerPixel = 3;         // keeps the spacing of small letters even
constexpr float largestShiftedRaster = 48;  // beyond it a third of a pixel does not show

// Quarter steps let nearly equal sizes share a picture: 10.3 becomes 10.25.
float toQuarters(float pixels) { return std::round(pixels * 4) / 4; }

// Projects 100 pixels along each local axis and accepts the grid if both ends land within a tenth
// of a pixel of where an upright, unscaled view would put them. The negated test also turns down
// NaN.
std::optional<Vec2> originOnPixelGrid(const DrawList& list, float pixelsPerUnit) {
  constexpr float probe = 100;  // pixels
  const Vec2 origin = list.pixelAt({});
  for (const Vec2& direction : {Vec2(1, 0), Vec2(0, 1)}) {
    const Vec2 reached = list.pixelAt(Vec3(direction * probe / pixelsPerUnit, 0)) - origin;
    if (!(glm::distance(reached, direction * probe) < 0.1f)) return std::nullopt;
  }
  return origin;
}

void appendQuad(std::vector<Vertex>& vertices, const AtlasGlyph& glyph, Vec2 pen, float scale, Pixel color) {
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    vertices.push_back({Vec3(pen + (glyph.pixels.min() + corner * glyph.pixels.size()) * scale, 0),
                        glyph.uv.min() + corner * glyph.uv.size(), color});
  }
}

}  // namespace

GlyphPainter::GlyphPainter(DrawList& list, const Lines& lines, const Material* material, bool zooming)
    : list_(list),
      lines_(lines),
      material_(material),
      zooming_(zooming),
      pixelsPerUnit_(list.pixelsPerUnit()) {
  if (!zooming && pixelsPerUnit_ > 0) pixelOrigin_ = originOnPixelGrid(list, pixelsPerUnit_);
}

float GlyphPainter::rasterSize(float size) const {
  float pixels = size * pixelsPerUnit_;
  // Rounds up to the next third of a doubling: 50 pixels give 2^(17/3), about 50.8, and then 50.75
  // after quartering.
  if (zooming_)
    pixels = std::exp2(std::ceil(std::log2(pixels) * zoomSizesPerDoubling) / zoomSizesPerDoubling);
  return std::clamp(toQuarters(pixels), smallestRaster, largestRaster);
}

// Returns the part of a pixel that the pen lost to its right.
float GlyphPainter::snapToPixels(Vec2& pen) const {
  const Vec2 exact = *pixelOrigin_ + pen * pixelsPerUnit_;
  const float shifts = lines_.size * pixelsPerUnit_ > largestShiftedRaster ? 1 : shiftsPerPixel;
  const float steps = std::round(exact.x * shifts);
  const Vec2 whole(std::floor(steps / shifts), std::round(exact.y));
  pen = (whole - *pixelOrigin_) / pixelsPerUnit_;
  return (steps - whole.x * shifts) / shifts;
}

void GlyphPainter::paint(Vec2 topLeft, float spread, Color color, bool tagColors) const {
  // Text below one pixel an em is left out, as is a size that is NaN.
  if (!(lines_.size * pixelsPerUnit_ >= 1)) return;
  std::vector<Vertex> vertices;
  vertices.reserve(lines_.layout.pens.size() * 4);
  const Texture* page = nullptr;
  const Pixel plain = Pixel::from(color);

  for (std::size_t i = 0; i < lines_.layout.pens.size(); ++i) {
    const ShapedText::Glyph& glyph = lines_.shaped.glyphs[i];
    // Stopping here relies on the glyphs being in the order of their characters.
    if (glyph.character >= lines_.visibleCharacters) break;
    const CharacterStyle& style = lines_.shaped.text.styles[glyph.character];
    const float size = lines_.size * style.scale;
    const float raster = rasterSize(size);
    // At the largest raster the picture may be smaller than the text on the screen, so it has to
    // be magnified and cannot match pixels one to one.
    const bool snaps = pixelOrigin_ && raster < largestRaster;
    const float unitsPerTexel = snaps ? 1 / pixelsPerUnit_ : size / raster;
    Vec2 pen = topLeft + lines_.layout.pens[i] + Vec2(glyph.offsetX, glyph.offsetY) * size;
    const float shift = snaps ? snapToPixels(pen) : 0;

    // The spread is turned into texels of this raster and rounded to quarters, so that close
    // values share an entry.
    const AtlasGlyph& picture = glyphAtlas::get(
        *glyph.font, {glyph.id, raster, shift, toQuarters(spread / unitsPerTexel), style.italic});
    if (!picture.page) continue;
    // A batch has a single texture, so the quads gathered so far go out before the page changes.
    if (picture.page != page) {
      list_.addQuads(vertices, {page, material_});
      vertices.clear();
      page = picture.page;
    }
    // A tag's colour keeps its own alpha times that of the text, so tagged words fade with the
    // rest.
    appendQuad(
        vertices, picture, pen, unitsPerTexel,
        tagColors && style.color ? Pixel::from(style.color->withAlpha(style.color->a * color.a)) : plain);
  }
  list_.addQuads(vertices, {page, material_});
}

}  // namespace mt
