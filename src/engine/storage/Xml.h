#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace mt {

// The child elements of the document's root, which must be named `rootName`, as a map from name to text.
// `file` is for messages. Throws Error.
Value parseXmlRecord(std::string_view xml, std::string_view rootName, std::string_view file);

}  // namespace mt
