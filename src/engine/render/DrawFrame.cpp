/*
 * Gathers what a frame needs from its materials, and takes the game time only for those that move,
 * so that the passing of time alone does not make still frames differ.
 */
#include "engine/render/DrawFrame.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"

namespace mt {

// Counts from 1, which leaves 0 to a Stamped without a resource.
std::uint64_t newStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

void DrawFrame::clear() {
  commands.clear();
  vertices.clear();
  indices.clear();
  seconds = 0;
  drifts.clear();
}

void DrawFrame::use(const Material* material) {
  if (!material) return;
  if (material->isAnimated()) seconds = time::now();
  if (!material->drifts() || std::ranges::find(drifts, material, &Drift::material) != drifts.end()) return;
  const auto height = float(screen::height());
  // At speed 0.01, 3.33 seconds and 1000 pixels of height, 33.3 rounds to 33, an offset of 0.033.
  const Vec2 pixels = glm::round(Vec2(material->getVector("_OffsetSpeed")) * time::now() * height);
  drifts.push_back({material, pixels / height});
}

Vec2 DrawFrame::driftOf(const Material* material) const {
  const auto found = std::ranges::find(drifts, material, &Drift::material);
  return found == drifts.end() ? Vec2() : found->offset;
}

}  // namespace mt
