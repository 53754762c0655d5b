#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace mt {

class DrawList;

// Shows a control that moves slowly, under a pixel a frame, on whole pixels from where its slow motion began,
// so that the picture changes only when it has moved by a pixel, as a drifting pattern does. It stays within
// half a pixel of its true place, so the motion keeps its timing. Fast motion is shown as it is, and a
// control that comes to rest is shown where it rests.
class PixelHold {
 public:
  // Where to draw what truly lies at `localToWorld` in this frame. Leaves the list in that true space.
  Mat4 place(DrawList& list, const Mat4& localToWorld, long frame);

 private:
  struct Held {
    Vec2 pixel;                    // where its origin was shown when its slow motion began
    Vec3 origin;                   // that place in the world
    std::array<Vec3, 2> perPixel;  // the world offsets of a pixel across and up
    Vec2 steps;                    // whole pixels moved since
  };

  void follow(DrawList& list, const Mat4& localToWorld, Vec2 pixel, bool nextFrame);

  long frame_ = -2;  // of the last place
  int stillFrames_ = 0;
  Vec2 pixel_;  // where its origin truly stood then
  Vec3 origin_;
  std::optional<Held> held_;
};

}  // namespace mt
