#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace mt {

// A line's room above and below its baseline, in ems. It is the same for every font, so that a fallback never
// moves a line, and leaves capitals centred.
inline constexpr float textAscent = 0.975f;
inline constexpr float textDescent = 0.275f;

// Characters turned into glyphs. This is the slow step, and holds for every size and box.
struct ShapedText {
  struct Glyph : ShapedGlyph {
    Font* font = nullptr;
  };
  enum class Break : char { Never, Allowed, Required };

  StyledText text;
  std::vector<Glyph> glyphs;
  std::vector<Break> breakAfter;  // by character
};

ShapedText shapeText(StyledText text, FontRole role);

// The characters of `text` that no font has, each once.
std::string missingCharacters(std::string_view text);

struct LayoutOptions {
  float size = 0;
  float width = 0;  // of the box
  bool wrap = true;
  float align = 0;  // 0 left, 0.5 centred, 1 right
  float lineSpacing = 1;

  bool operator==(const LayoutOptions&) const = default;
};

// Glyphs broken into lines.
struct TextLayout {
  struct Line {
    int firstCharacter;
    float bottom;  // below the top of the box
  };

  std::vector<Line> lines;
  std::vector<Vec2> pens;   // by glyph: on its baseline, from the top left of the box, y up
  Vec2 size;                // of all the lines, without the blanks at their ends
  Vec2 end;                 // the pen after the last glyph
  bool splitsWord = false;  // a word was too long for a line of its own
};

TextLayout layOutText(const ShapedText& shaped, const LayoutOptions& options);

}  // namespace mt
