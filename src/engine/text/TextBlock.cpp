/*
 * Shapes, lays out, measures and draws a block of text, caching each stage. There is no
 * notification when a public field changes; every query compares the fields with those that the
 * cached result was made from. Shaping depends on the text, font, size and markup switch, and
 * redoing it empties the layouts and the fitted size. Drawing uses the same layout as the
 * measuring methods, so bounds, caret and picture agree.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/Utf8.h"

namespace mt {
namespace {

constexpr float fitTolerance = 0.5f;  // units
constexpr int shrinkSteps = 6;        // halvings of the range of sizes

bool fits(const TextLayout& layout, Vec2 box) {
  return !layout.splitsWord && layout.size.x <= box.x + fitTolerance && layout.size.y <= box.y + fitTolerance;
}

}  // namespace

const ShapedText& TextBlock::shaped() const {
  if (source_ && source_->text == text && source_->font == font && source_->size == size &&
      source_->richText == richText) {
    return shaped_;
  }
  source_ = Source{text, font, size, richText};
  shaped_ = shapeText(parseMarkup(richText ? text : escapeMarkup(text), size), font);
  // These were made from the old glyphs, and their own keys would not show that the text has
  // changed.
  unwrapped_ = measured_ = shrunk_ = {};
  fit_.reset();
  return shaped_;
}

const TextLayout& TextBlock::layout(CachedLayout& cache, const LayoutOptions& options) const {
  const ShapedText& glyphs = shaped();
  if (cache.options != options) cache = {options, layOutText(glyphs, options)};
  return cache.layout;
}

const TextLayout& TextBlock::layoutIn(Vec2 box) const {
  const float fitted = sizeIn(box);
  // The shrunk layout has its own cache because sizeIn() asks for the full-size one each time;
  // sharing one would redo both on every call.
  return layout(fitted == size ? measured_ : shrunk_, options(fitted, box.x));
}

std::string TextBlock::shownText() const {
  // -1 becomes the largest size_t, which takes the whole text.
  return encodeUtf8(std::u32string_view(characters()).substr(0, std::size_t(visibleCharacters)));
}

float TextBlock::preferredWidth() const { return layout(unwrapped_, {.size = size, .wrap = false}).size.x; }

float TextBlock::heightAt(float width) const { return layout(measured_, options(size, width)).size.y; }

float TextBlock::sizeIn(Vec2 box) const {
  const LayoutOptions full = options(size, box.x);
  // The call to layout() also brings `shaped_` up to date and clears `fit_` after a change, which
  // the lines below rely on.
  if (shrinkTo <= 0 || shrinkTo >= size || fits(layout(measured_, full), box)) return size;
  if (fit_ && fit_->options == full && fit_->height == box.y && fit_->shrinkTo == shrinkTo) return fit_->size;

  // Halves the range between a size taken as fitting and one known to be too large. From 20 to 44,
  // six steps leave a gap of 24 / 64 = 0.375. `shrinkTo` itself is not tested, so it is the answer
  // even when nothing fits.
  float fitting = shrinkTo;
  float tooLarge = size;
  for (int step = 0; step < shrinkSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (fits(layOutText(shaped_, options(middle, box.x)), box) ? fitting : tooLarge) = middle;
  }
  fit_ = Fit{full, box.y, shrinkTo, fitting};
  return fitting;
}

bool TextBlock::fitsIn(Vec2 box) const { return fits(layoutIn(box), box); }

int TextBlock::charactersFittingIn(Vec2 box) const {
  const std::vector<TextLayout::Line>& lines = layoutIn(box).lines;
  // Starts at the second line, so the first counts even in a box that is too low for it.
  for (std::size_t line = 1; line < lines.size(); ++line) {
    if (lines[line].bottom > box.y + fitTolerance) return lines[line].firstCharacter;
  }
  return characterCount();
}

Rect TextBlock::boundsIn(const Rect& box) const {
  const Vec2 extent = layoutIn(box.size()).size;
  const Vec2 corner = box.min() + (box.size() - extent) * align.fractions();
  return Rect::between(corner, corner + extent);
}

// Takes only the height from the bounds, since align.x has already gone into the layout's options.
Vec2 TextBlock::topLeftIn(const Rect& box) const { return {box.x, boundsIn(box).max().y}; }

Vec2 TextBlock::caretIn(const Rect& box, int character) const {
  const TextLayout& lines = layoutIn(box.size());
  // Without glyphs there is no pen to ask, so the caret goes on the baseline where a single line
  // would be aligned.
  if (lines.pens.empty()) {
    const float spare = box.height - (textAscent + textDescent) * size;
    return {box.x + box.width * align.x, box.y + spare * align.y + textDescent * size};
  }
  // Finds the first glyph at or after the character. Past the last one, the caret goes to the end
  // of the lines.
  const auto glyph = std::ranges::lower_bound(shaped_.glyphs, character, {}, &ShapedGlyph::character);
  return topLeftIn(box) +
         (glyph == shaped_.glyphs.end() ? lines.end : lines.pens[glyph - shaped_.glyphs.begin()]);
}

// Remembers the size and frame on each call, so it should be called once for each drawing. Text
// counts as zooming if it was drawn in this frame or the one before at another size; a first
// drawing does not.
bool TextBlock::isZooming(float pixelSize) const {
  const bool drawnLately = lastPixelSize_ > 0 && time::frameCount() - lastDrawnFrame_ <= 1;
  const bool changed = std::abs(pixelSize - lastPixelSize_) > 1e-4f * pixelSize;
  lastPixelSize_ = pixelSize;
  lastDrawnFrame_ = time::frameCount();
  return drawnLately && changed;
}

void TextBlock::drawText(DrawList& list, const Rect& box, Color color, const Material* material) const {
  if (text.empty() || color.a <= 0) return;
  const TextLayout& lines = layoutIn(box.size());
  const Rect bounds = boundsIn(box);
  // Glyphs can reach beyond their lines, so the visible area is widened by an em, the outline and
  // the shadow's offset.
  const Vec2 overhang = Vec2(size + outline) + glm::abs(shadow);
  if (!list.canSee(Vec3(bounds.min() - overhang, 0), Vec3(bounds.max() + overhang, 0))) return;

  const float fitted = sizeIn(box.size());
  const GlyphPainter painter(
      list, {shaped_, lines, fitted, visibleCharacters < 0 ? characterCount() : visibleCharacters}, material,
      isZooming(fitted * list.pixelsPerUnit()));
  const Vec2 corner = topLeftIn(box);
  const Color fade = colors::white.withAlpha(color.a);
  // From back to front: shadow, outline, letters. The shadow is spread by the outline's width to
  // match the outlined shape.
  if (shadow != Vec2()) painter.paintSilhouette(corner + shadow, outline, shadowColor * fade);
  if (outline > 0) painter.paintSilhouette(corner, outline, outlineColor * fade);
  painter.paintLetters(corner, color);
}

}  // namespace mt
