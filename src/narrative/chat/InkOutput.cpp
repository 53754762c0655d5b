/*
 * Turns what a story writes into tidy lines. While a string is open, text goes into the innermost
 * one untouched; otherwise it joins the main text, where blanks are merged as they arrive, and
 * which is cut into lines only when they are taken.
 */
#include "narrative/chat/InkOutput.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace mt {

void InkOutput::write(std::string_view text) {
  if (!strings_.empty()) {
    strings_.back() += text;
    return;
  }
  for (const char letter : text) {
    const bool blank = letter == ' ' || letter == '\t';
    // Blanks leave the glue in force, so a line break after them is still swallowed; the first
    // other letter ends it.
    if (!blank) glued_ = false;
    if (!blank || !text_.ends_with(' ')) text_ += blank ? ' ' : letter;
  }
}

void InkOutput::newline() {
  if (!glued_ && strings_.empty()) text_ += '\n';
}

void InkOutput::glue() {
  if (!strings_.empty()) return;
  // Without a word, npos + 1 wraps round to 0, and the search starts at the front.
  const std::size_t afterLastWord = text_.find_last_not_of(" \n") + 1;
  const std::size_t lineBreak = text_.find('\n', afterLastWord);
  if (lineBreak != std::string::npos) text_.erase(lineBreak);
  glued_ = true;
}

std::string InkOutput::endString() {
  if (strings_.empty()) throw Error("a string ends that never began");
  std::string text = std::move(strings_.back());
  strings_.pop_back();
  return text;
}

std::vector<std::string> InkOutput::takeLines() {
  std::vector<std::string> lines;
  for (const std::string& line : split(std::exchange(text_, {}), "\n")) {
    if (!trim(line).empty()) lines.emplace_back(trim(line));
  }
  glued_ = false;
  return lines;
}

}  // namespace mt
