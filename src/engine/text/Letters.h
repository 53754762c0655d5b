#pragma once

#include <string>
#include <string_view>

namespace mt {

// The letters and digits of a UTF-8 text, of any script, in their order.
std::string lettersAndDigitsOf(std::string_view text);

}  // namespace mt
