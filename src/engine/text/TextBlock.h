#pragma once

#include <optional>
#include <string>

#include "engine/text/Alignment.h"
#include "engine/text/TextLayout.h"

namespace mt {

class DrawList;
class Material;

// Words in a box: what Text and WorldText share. Change any field at any time; the work is redone only for
// what has changed. Distances are in the units of the box.
class TextBlock {
 public:
  template <class T>
  static void describeText(Type<T>& type) {
    type.field("text", &T::text)
        .field("font", &T::font)
        .field("size", &T::size)
        .field("shrinkTo", &T::shrinkTo)
        .field("align", &T::align)
        .field("wrap", &T::wrap)
        .field("lineSpacing", &T::lineSpacing)
        .field("richText", &T::richText)
        .field("visibleCharacters", &T::visibleCharacters)
        .field("outline", &T::outline)
        .field("outlineColor", &T::outlineColor)
        .field("shadow", &T::shadow)
        .field("shadowColor", &T::shadowColor);
  }

  // Counts of characters leave the markup out.
  int characterCount() const { return int(characters().size()); }
  const std::u32string& characters() const { return shaped().text.characters; }
  std::string shownText() const;  // without markup, as far as it is visible

  float preferredWidth() const;  // without wrapping
  float heightAt(float width) const;
  float sizeIn(Vec2 box) const;  // after shrinking
  bool fitsIn(Vec2 box) const;
  int charactersFittingIn(Vec2 box) const;  // those of the lines that fit, and at least of the first
  Rect boundsIn(const Rect& box) const;     // of the lines
  Vec2 caretIn(const Rect& box, int character) const;  // on the baseline, before that character

  std::string text;
  FontRole font = FontRole::Bold;
  float size = 44;
  float shrinkTo = 0;  // the smallest size that it may take to fit its box; 0 never shrinks
  Alignment align;
  bool wrap = true;
  float lineSpacing = 1;
  bool richText = true;        // see Markup.h
  int visibleCharacters = -1;  // for a typewriter: the layout stays that of the whole text. -1 shows all
  float outline = 0;           // its width
  Color outlineColor = colors::ink;
  Vec2 shadow;  // its offset; zero for none
  Color shadowColor = colors::ink.withAlpha(0.35f);

 protected:
  void drawText(DrawList& list, const Rect& box, Color color, const Material* material) const;

 private:
  struct Source {
    std::string text;
    FontRole font;
    float size;
    bool richText;
  };
  struct CachedLayout {
    std::optional<LayoutOptions> options;
    TextLayout layout;
  };
  // What was last asked for and its answer.
  struct Fit {
    LayoutOptions options;
    float height, shrinkTo, size;
  };

  const ShapedText& shaped() const;
  LayoutOptions options(float atSize, float width) const {
    return {atSize, width, wrap, align.x, lineSpacing};
  }
  const TextLayout& layout(CachedLayout& cache, const LayoutOptions& options) const;
  const TextLayout& layoutIn(Vec2 box) const;
  Vec2 topLeftIn(const Rect& box) const;
  bool isZooming(float pixelSize) const;

  mutable std::optional<Source> source_;
  mutable ShapedText shaped_;
  mutable CachedLayout unwrapped_, measured_, shrunk_;
  mutable std::optional<Fit> fit_;
  mutable float lastPixelSize_ = 0;
  mutable long lastDrawnFrame_ = 0;
};

}  // namespace mt
