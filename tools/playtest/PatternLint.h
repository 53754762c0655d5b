#pragma once

#include <functional>

#include "tilegames/drosk/patterns/Pattern.h"

namespace mt {

class Object;

// Lays the pattern out, for which there must be a pool, and throws ContentError unless its masks match its
// edges and it can be crossed.
void checkPattern(const Asset<Pattern>& pattern);
// Builds, without running it, each pattern that a loader at or below `root` would load.
void forEachPatternOf(const Object& root, const std::function<void(const Object&)>& inspect);

}  // namespace mt
