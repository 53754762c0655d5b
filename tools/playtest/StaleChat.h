#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mt {

struct InkProgram;

// Some text that only one of an ink source and its compiled program has. Without the compiler, a change of
// logic or of order alone goes unnoticed.
std::optional<std::string> unsharedText(std::string_view source, const InkProgram& program);

}  // namespace mt
