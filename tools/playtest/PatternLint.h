#pragma once

#include "tilegames/drosk/patterns/Pattern.h"

namespace mt {

// Lays the pattern out, for which there must be a pool, and throws ContentError unless its masks match its
// edges and it can be crossed.
void checkPattern(const Asset<Pattern>& pattern);

}  // namespace mt
