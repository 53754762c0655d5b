/*
 * Converts between UTF-8 and UTF-32. Broken input does not stop decoding: U+FFFD stands in for it,
 * so such text does not come back byte for byte.
 */
#include "engine/text/Utf8.h"

#include <utf8proc.h>

namespace mt {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &character);
    characters += length > 0 ? char32_t(character) : U'\uFFFD';
    // Dropping one byte on an error keeps the loop moving.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(character, bytes);
    text.append(bytes, bytes + length);
  }
  return text;
}

}  // namespace mt
