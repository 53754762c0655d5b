/*
 * Turns styled text into glyphs, then glyphs into placed lines. shapeText finds the line breaks,
 * swaps control characters and straight quotes one for one, and shapes each stretch of text that
 * shares a font. layOutText only reads that result, so one ShapedText can be laid out again for
 * another size or width. The two steps are tied together by character index: a glyph's `character`
 * looks up its style, its code point and its break, so nothing here may change the length of the
 * text.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>
#include <utf8proc.h>

#include <algorithm>

#include "engine/text/Utf8.h"

namespace mt {
namespace {

constexpr float widthTolerance = 0.01f;  // a box measured from its own text must not wrap it

utf8proc_category_t categoryOf(char32_t character) { return utf8proc_category(utf8proc_int32_t(character)); }

bool isControl(char32_t character) { return categoryOf(character) == UTF8PROC_CATEGORY_CC; }

bool isBlank(char32_t character) {
  return isControl(character) || categoryOf(character) == UTF8PROC_CATEGORY_ZS;
}

// Bold styling changes the font only where the role is Medium. Control characters skip the lookup
// and take the role's own font, as does a character that no font is found for.
Font& fontAt(const StyledText& text, int index, FontRole role) {
  if (role == FontRole::Medium && text.styles[index].bold) role = FontRole::Bold;
  Font* font = isControl(text.characters[index]) ? nullptr : Font::find(role, text.characters[index]);
  return font ? *font : Font::of(role);
}

// The entry at i speaks of the gap after character i. Only a newline forces a line; other breaks
// that the library calls mandatory stay at Never.
std::vector<ShapedText::Break> findBreaks(const std::u32string& characters) {
  std::string found(characters.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), nullptr,
                       found.data());
  std::vector<ShapedText::Break> breaks(characters.size(), ShapedText::Break::Never);
  for (size_t i = 0; i < characters.size(); ++i) {
    if (found[i] == LINEBREAK_ALLOWBREAK) breaks[i] = ShapedText::Break::Allowed;
    if (characters[i] == U'\n') breaks[i] = ShapedText::Break::Required;
  }
  return breaks;
}

// Straight quotes are drawn curly. One for one, so that the text keeps its positions and can still be
// searched.
void curlQuotes(std::u32string& text) {
  constexpr std::u32string_view beforeOpening = U" ([—‘“";
  for (size_t i = 0; i < text.size(); ++i) {
    // Earlier quotes are already curly when the next one looks back, so in "'a the second one
    // finds “ before it and opens too. A quote at the very end closes.
    if (text[i] != U'\'' && text[i] != U'"') continue;
    const bool opens =
        i + 1 < text.size() && (i == 0 || beforeOpening.find(text[i - 1]) != beforeOpening.npos);
    text[i] = (text[i] == U'"' ? U"”“" : U"’‘")[opens];
  }
}

// Fills a layout line by line.
class LineBreaker {
 public:
  LineBreaker(const ShapedText& shaped, const LayoutOptions& options) : shaped_(shaped), options_(options) {}

  TextLayout run() {
    // endOfLine returns more than `first`, which ends this loop. Text without glyphs gets no
    // lines.
    for (int first = 0; first < count();) {
      const int end = endOfLine(first);
      placeLine(first, end);
      first = end;
    }
    return std::move(layout_);
  }

 private:
  int count() const { return int(shaped_.glyphs.size()); }
  int character(int glyph) const { return shaped_.glyphs[glyph].character; }
  float size(int glyph) const { return options_.size * shaped_.text.styles[character(glyph)].scale; }
  float advance(int glyph) const { return shaped_.glyphs[glyph].advance * size(glyph); }
  bool blank(int glyph) const { return isBlank(shaped_.text.characters[character(glyph)]); }
  bool startsCluster(int glyph) const { return character(glyph) != character(glyph - 1); }

  // With a box of 10 and advances of 2, "aaa bbb" reaches 12 at the second b, and the line ends
  // before the first b, the last allowed break. Blanks add to the width but do not wrap by
  // themselves.
  int endOfLine(int first) {
    int lastBreak = first;
    float width = advance(first);
    for (int glyph = first + 1; glyph < count(); ++glyph) {
      width += advance(glyph);
      if (!startsCluster(glyph)) continue;
      const ShapedText::Break before = shaped_.breakAfter[character(glyph) - 1];
      // Tested before `wrap`, so that newlines still count when wrapping is off.
      if (before == ShapedText::Break::Required) return glyph;
      if (before == ShapedText::Break::Allowed) lastBreak = glyph;
      if (!options_.wrap || blank(glyph) || width <= options_.width + widthTolerance) continue;
      if (lastBreak > first) return lastBreak;
      // No break fits, so the word is cut here. `glyph` is past `first`, so even the narrowest box
      // gets a cluster on each line.
      layout_.splitsWord = true;
      return glyph;
    }
    return count();
  }

  void placeLine(int first, int end) {
    float tallest = 0;
    float pen = 0;
    float width = 0;
    for (int glyph = first; glyph < end; ++glyph) {
      tallest = std::max(tallest, size(glyph));
      pen += advance(glyph);
      if (!blank(glyph)) width = pen;
    }
    // Spacing goes between lines, not above the first. At size 20 and a spacing of 1.2 it adds 0.2
    // * 1.25 * 20 = 5.
    if (!layout_.lines.empty())
      layout_.size.y += (options_.lineSpacing - 1) * (textAscent + textDescent) * tallest;
    const float baseline = layout_.size.y + textAscent * tallest;
    layout_.size = {std::max(layout_.size.x, width), baseline + textDescent * tallest};
    layout_.lines.push_back({character(first), layout_.size.y});

    // `width` leaves out the blanks at the end, so they hang over the edge when aligned right. A
    // line wider than its box starts left of it unless `align` is 0.
    pen = (options_.width - width) * options_.align;
    for (int glyph = first; glyph < end; ++glyph) {
      layout_.pens.emplace_back(pen, -baseline);
      pen += advance(glyph);
    }
    layout_.end = {pen, -baseline};
  }

  const ShapedText& shaped_;
  const LayoutOptions& options_;
  TextLayout layout_;
};

}  // namespace

ShapedText shapeText(StyledText text, FontRole role) {
  ShapedText shaped{.text = std::move(text)};
  // Breaks come from the original characters, since the newlines are spaces in `printable`. That
  // swap also lets a quote after a newline open.
  shaped.breakAfter = findBreaks(shaped.text.characters);
  std::u32string printable = shaped.text.characters;
  std::ranges::replace_if(printable, isControl, U' ');
  curlQuotes(printable);

  const int length = int(printable.size());
  for (int first = 0, end = 0; first < length; first = end) {
    Font& font = fontAt(shaped.text, first, role);
    end = first + 1;
    while (end < length && &fontAt(shaped.text, end, role) == &font) ++end;
    for (const ShapedGlyph& glyph : font.shape(printable, first, end - first))
      shaped.glyphs.push_back({glyph, &font});
  }
  return shaped;
}

std::string missingCharacters(std::string_view text) {
  std::u32string missing;
  for (const char32_t character : decodeUtf8(text)) {
    if (isControl(character) || Font::find(FontRole::Bold, character)) continue;
    if (missing.find(character) == missing.npos) missing += character;
  }
  return encodeUtf8(missing);
}

TextLayout layOutText(const ShapedText& shaped, const LayoutOptions& options) {
  return LineBreaker(shaped, options).run();
}

}  // namespace mt
