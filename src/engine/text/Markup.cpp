/*
 * Turns markup into plain characters with one style for each. The reader takes the input piece by
 * piece: a tag that it understands changes the list of open tags, and anything else is decoded as
 * text in the style that those tags add up to. Escaping is the reverse for plain text, and
 * stripping is a parse that drops the styles.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"

namespace mt {
namespace {

constexpr float largestScale = 20;

// A word that is no colour gives nothing instead of an error, and takeTag() then leaves the tag as
// text.
std::optional<Color> readColor(std::string_view word) {
  try {
    return fromValue<Color>(Value(std::string(word)));
  } catch (const Error&) {
    return std::nullopt;
  }
}

// Gives a factor of the base size: with size 44, "22" gives 0.5 and "80%" gives 0.8. Trailing
// characters, zero and negative numbers are refused.
std::optional<float> readScale(std::string_view word, float size) {
  const bool percent = word.ends_with('%');
  word.remove_suffix(percent);
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  if (error != std::errc() || end != word.end() || !(number > 0)) return std::nullopt;
  return std::min(number / (percent ? 100 : size), largestScale);
}

// Reads markup from left to right, keeping the tags that are open.
class MarkupReader {
 public:
  explicit MarkupReader(float size) : size_(size) {}

  StyledText read(std::string_view markup) {
    while (!markup.empty()) {
      // A second '<' before any '>' means that the first one opens no tag.
      const std::size_t end = markup.starts_with('<') ? markup.find_first_of("<>", 1) : markup.npos;
      if (end != markup.npos && markup[end] == '>' && takeTag(markup.substr(1, end - 1))) {
        markup.remove_prefix(end + 1);
        continue;
      }
      // The search starts at 1 so that a '<' that was not taken as a tag is consumed as text.
      // Otherwise the loop would not advance.
      const std::string_view plain = markup.substr(0, markup.find('<', 1));
      // "&amp;" comes last, so that "&amp;lt;" shows as "&lt;" and is not unescaped twice.
      text_.characters += decodeUtf8(replaceAll(replaceAll(plain, "&lt;", "<"), "&amp;", "&"));
      text_.styles.resize(text_.characters.size(), style());
      markup.remove_prefix(plain.size());
    }
    return std::move(text_);
  }

 private:
  struct Tag {
    // Points into the markup, which has to outlive the reader.
    std::string_view name;
    std::optional<Color> color;
    std::optional<float> scale;
  };

  bool takeTag(std::string_view tag) {
    if (tag.starts_with('/')) return close(tag.substr(1));
    Tag opened{tag.substr(0, tag.find('='))};
    const std::string_view argument = tag.substr(std::min(tag.size(), opened.name.size() + 1));
    if (tag == "em") opened.color = colors::coral;
    if (opened.name == "color") opened.color = readColor(argument);
    if (opened.name == "size") opened.scale = readScale(argument, size_);
    if (tag != "b" && tag != "i" && !opened.color && !opened.scale) return false;
    open_.push_back(opened);
    return true;
  }

  // Closes the innermost open tag of that name, even if others were opened after it: in
  // "<b><i>x</b>y" the y stays italic.
  bool close(std::string_view name) {
    const auto last = std::ranges::find(open_.rbegin(), open_.rend(), name, &Tag::name);
    if (last == open_.rend()) return false;
    open_.erase(std::prev(last.base()));
    return true;
  }

  // Inner tags override outer ones. Scales replace each other and do not multiply: 50% inside 200%
  // gives 0.5.
  CharacterStyle style() const {
    CharacterStyle style;
    for (const Tag& tag : open_) {
      style.bold |= tag.name == "b";
      style.italic |= tag.name == "i";
      if (tag.color) style.color = tag.color;
      if (tag.scale) style.scale = *tag.scale;
    }
    return style;
  }

  float size_;
  std::vector<Tag> open_;
  StyledText text_;
};

}  // namespace

StyledText parseMarkup(std::string_view markup, float size) { return MarkupReader(size).read(markup); }

std::string escapeMarkup(std::string_view text) {
  // "&" goes first, or the one in a fresh "&lt;" would be escaped again.
  return replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;");
}

std::string stripMarkup(std::string_view markup) { return encodeUtf8(parseMarkup(markup, 1).characters); }

}  // namespace mt
