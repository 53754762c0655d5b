#pragma once

#include <array>

#include "Plan.h"

namespace mt::cook {

// How a drawing becomes a sprite.
struct SpriteLayout {
  float width = 0, height = 0;    // units
  float scale = 1;                // pixels per unit
  std::array<float, 4> border{};  // left, bottom, right, top
  std::array<float, 2> pivot{0.5f, 0.5f};
  bool trimmed = true;
};

// The job that renders a self-contained SVG document to the sprite `name`.
Job spriteJob(const std::string& name, const std::string& svg, const SpriteLayout& layout,
              const Where& source);

}  // namespace mt::cook
