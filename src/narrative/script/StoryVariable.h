#pragma once

#include <string>
#include <variant>

#include "engine/core/Value.h"

namespace mt {

// A named value of a story. It keeps the type that it was declared with.
struct StoryVariable {
  using Content = std::variant<bool, int, float, std::string>;

  // `1` is a whole number and `1.0` is not.
  static Content literal(const Value& written);

  // Throws Error when the types differ; a whole number may go into a float.
  void assign(const Content& content);
  std::string text() const;

  std::string key;
  Content value;
};

}  // namespace mt
