#include "engine/ui/PixelHold.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace mt {
namespace {

// Pixels: a move smaller than this is rest, and so is a place held this close to the true one.
constexpr float stillness = 1.f / 256;
// A swing passes its turning point in about one still frame; what stays still longer has stopped.
constexpr int framesToStop = 3;

float largest(Vec2 v) { return std::max(std::abs(v.x), std::abs(v.y)); }

}  // namespace

Mat4 PixelHold::place(DrawList& list, const Mat4& localToWorld, long frame) {
  list.setTransform(localToWorld);
  const Vec2 pixel = list.pixelAt({});
  // Drawn again in the same frame, for a screenshot, it stays where it was shown.
  if (frame != frame_ || pixel != pixel_) follow(list, localToWorld, pixel, frame == frame_ + 1);
  frame_ = frame;
  pixel_ = pixel;
  origin_ = Vec3(localToWorld[3]);
  if (!held_) return localToWorld;
  // From the place where it was held, not from the true one, so that its vertices repeat exactly and the
  // frame is seen to be the same.
  Mat4 shown = localToWorld;
  const Vec3 origin =
      held_->origin + held_->steps.x * held_->perPixel[0] + held_->steps.y * held_->perPixel[1];
  shown[3] = Vec4(origin, 1);
  return shown;
}

void PixelHold::follow(DrawList& list, const Mat4& localToWorld, Vec2 pixel, bool nextFrame) {
  const float moved = largest(pixel - pixel_);
  const bool slow = nextFrame && moved < 1;
  stillFrames_ = moved < stillness ? stillFrames_ + 1 : 0;
  const bool stopped =
      stillFrames_ >= framesToStop && held_ && largest(held_->pixel + held_->steps - pixel) > stillness;
  if (!slow || stopped) held_.reset();
  if (!held_ && slow && moved >= stillness) {
    const glm::mat2 toPixels(list.pixelAt({1, 0, 0}) - pixel, list.pixelAt({0, 1, 0}) - pixel);
    if (std::abs(glm::determinant(toPixels)) < 1e-9f) return;  // seen edge on
    const glm::mat2 toLocal = glm::inverse(toPixels);
    const glm::mat3 linear(localToWorld);
    // It was last shown where it truly stood.
    held_ = Held{.pixel = pixel_,
                 .origin = origin_,
                 .perPixel = {linear * Vec3(toLocal[0], 0), linear * Vec3(toLocal[1], 0)}};
  }
  if (held_) held_->steps = glm::round(pixel - held_->pixel);
}

}  // namespace mt
