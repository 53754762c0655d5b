#pragma once

#include "engine/render/Mesh.h"

namespace mt {

// Merges a list of shapes, as docs/drawing.md describes them, into one mesh. `palette` maps further colour
// names to colours. Throws ContentError.
Asset<Mesh> buildModel(const Value& shapes, const Value& palette = {});

}  // namespace mt
