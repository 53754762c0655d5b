#include "engine/render/DrawFrame.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace mt {

std::uint64_t newStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

void DrawFrame::clear() {
  commands.clear();
  vertices.clear();
  indices.clear();
  seconds = 0;
}

void DrawFrame::use(const Material* material) {
  if (material && material->isAnimated()) seconds = time::now();
}

}  // namespace mt
