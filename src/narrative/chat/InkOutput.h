#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mt {

// Gathers what a story writes into lines: glued, trimmed, with single blanks, and never empty.
class InkOutput {
 public:
  void write(std::string_view text);
  void newline();
  // Removes the line breaks between the words on either side.
  void glue();

  // Between these two, writing goes into a string of its own, as it stands.
  void beginString() { strings_.emplace_back(); }
  std::string endString();

  std::vector<std::string> takeLines();

 private:
  std::string text_;
  std::vector<std::string> strings_;
  bool glued_ = false;
};

}  // namespace mt
