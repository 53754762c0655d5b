#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mt {

// The frame loop catches this at the callback that threw it, logs it and goes on.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : Error(Formatted{}, format, fmt::make_format_args(args...)) {}

 private:
  struct Formatted {};
  Error(Formatted, fmt::string_view format, fmt::format_args args);
};

// `unknown key "colour"; expected one of: color, size`. A long list is cut down to the nearest names.
std::string unknownName(std::string_view kind, std::string_view name, std::vector<std::string> valid);

}  // namespace mt
