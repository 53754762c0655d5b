#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace mt {

// What the tags around a character do to it.
struct CharacterStyle {
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  float scale = 1;  // of the text's size

  bool operator==(const CharacterStyle&) const = default;
};

// The characters that a reader sees, and a style for each.
struct StyledText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;
};

// Reads <b>, <i>, <em>, <color=#rrggbb> or a colour's name, <size=40> and <size=80%>, and the escapes &lt;
// and &amp;. Anything else, a closing tag that closes nothing included, is ordinary text. `size` is that of
// untagged text.
StyledText parseMarkup(std::string_view markup, float size);

// Makes text from outside, such as a typed name, show as it stands when it is put into markup.
std::string escapeMarkup(std::string_view text);

// The text as a reader sees it.
std::string stripMarkup(std::string_view markup);

}  // namespace mt
