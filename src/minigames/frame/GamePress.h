#pragma once

#include <string_view>

namespace mt {

// Whether the action went down this frame and is meant for the game: a click or tap on a control, such as the
// pause button, is not.
bool gamePress(std::string_view action = "Submit");

}  // namespace mt
