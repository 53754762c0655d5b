#pragma once

#include <string>

namespace mt {

// "1:05", rounded down and never below "0:00".
std::string clockText(float seconds);

}  // namespace mt
