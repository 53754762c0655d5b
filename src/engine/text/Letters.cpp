/*
 * Decodes the text, erases each character whose Unicode category starts with neither L nor N, and
 * encodes the rest; separate combining marks go too.
 */
#include "engine/text/Letters.h"

#include <utf8proc.h>

#include "engine/text/Utf8.h"

namespace mt {

std::string lettersAndDigitsOf(std::string_view text) {
  std::u32string characters = decodeUtf8(text);
  std::erase_if(characters, [](char32_t character) {
    const char category = utf8proc_category_string(static_cast<utf8proc_int32_t>(character))[0];
    return category != 'L' && category != 'N';
  });
  return encodeUtf8(characters);
}

}  // namespace mt
