/*
 * Text helpers over UTF-8 strings. Cutting, joining, searching and trimming compare bytes and do
 * not decode letters; only the case changes go through utf8proc, one code point at a time.
 * Replacement is a split on the old text followed by a join with the new, so the rules of split
 * decide its edge cases.
 */
#include "engine/core/Strings.h"

#include <utf8proc.h>

namespace mt {
namespace {

// Bytes that are not UTF-8 pass through unchanged.
std::string mapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::string result;
  while (!text.empty()) {
    utf8proc_int32_t letter = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         utf8proc_ssize_t(text.size()), &letter);
    if (length > 0) {
      utf8proc_uint8_t bytes[4];
      result.append(bytes, bytes + utf8proc_encode_char(map(letter), bytes));
    } else {
      result += text.front();
    }
    text.remove_prefix(length > 0 ? length : 1);
  }
  return result;
}

}  // namespace

std::string_view trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // Without the check for an empty separator, it would be found at 0 forever; with it the whole
  // text is one piece. "a,,b" cut at "," gives "a", "" and "b".
  for (auto at = text.find(separator); at != text.npos && !separator.empty(); at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) result += separator;
    result += piece;
  }
  return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string toLower(std::string_view text) { return mapLetters(text, utf8proc_tolower); }
std::string toUpper(std::string_view text) { return mapLetters(text, utf8proc_toupper); }

}  // namespace mt
