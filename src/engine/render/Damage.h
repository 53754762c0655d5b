#pragma once

#include <vector>

#include "engine/render/DrawFrame.h"

namespace mt {

// At most this many rectangles come back; more are merged, since each costs a pass over the frame.
inline constexpr int maxDamageRects = 4;

// What each command of a frame draws and where, kept apart from the textures, materials and meshes that it
// names, which may be gone by the time the next frame is compared with it.
struct FrameSummary {
  struct Step {
    std::uint64_t hash = 0;  // of all that decides what it draws
    Rect place;              // on the screen; nothing for a view into a texture
    Rect cover;              // whole screen pixels that it paints opaque over whatever lies below
    bool copiesView = false;
  };

  std::vector<Step> steps;
  std::vector<Rect> effectViews;    // screen viewports that an effect reads as a whole
  std::vector<Rect> smoothedViews;  // screen viewports whose edges are smoothed
};

// Call while everything that the frame names is still there.
FrameSummary summarise(const DrawFrame& frame);

struct Damage {
  // Whole-pixel rectangles of the screen, apart from each other. None when the two frames look the same.
  std::vector<Rect> rects;
  // Where on the screen each command of the later frame may draw.
  std::vector<Rect> places;
};

// The screen pixels that may differ between the picture of `shown` and that of `next`, on a screen of
// `size`. What is drawn into a texture counts where the screen shows that texture. Nothing shown yet, all.
Damage damageBetween(const FrameSummary& shown, const FrameSummary& next, Vec2 size);

}  // namespace mt
