#include "tilegames/dungeon/FloorCamera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace mt {

void FloorCamera::describe(Type<FloorCamera>& type) {
  type.field("camPadXMax", &FloorCamera::camPadXMax)
      .field("camPadXMin", &FloorCamera::camPadXMin)
      .field("camPadYMax", &FloorCamera::camPadYMax)
      .field("camPadYMin", &FloorCamera::camPadYMin)
      .field("widthToHeightRatio", &FloorCamera::widthToHeightRatio);
}

void FloorCamera::SetupCamera(const Camera& camera, Vec3 middle, const std::vector<Vec3>& tiles) {
  Transform& eye = camera.transform();
  const Vec3 before = eye.position();
  eye.setPosition(middle);

  const auto x = [&](Vec3 point) { return camera.worldToViewport(point).x; };
  const auto y = [&](Vec3 point) { return camera.worldToViewport(point).y; };
  const auto [leftmost, rightmost] = std::ranges::minmax(tiles, {}, x);
  const auto [lowest, highest] = std::ranges::minmax(tiles, {}, y);
  const float narrowing = widthToHeightRatio / camera.aspect();
  const Rect clear =
      Rect::between({camPadXMin * narrowing, camPadYMin}, {1 - camPadXMax * narrowing, 1 - camPadYMax});
  const bool tooWide = x(leftmost) < clear.min().x || x(rightmost) > clear.max().x;
  floorOverflowsCameraBounds = tooWide || y(lowest) < clear.min().y || y(highest) > clear.max().y;

  // Moves the camera along `way` until the tile is seen at `goal`.
  const auto bring = [&](Vec3 tile, auto seen, Vec3 way, float goal) {
    eye.setPosition(eye.position() + way * (goal - seen(tile)) / (seen(tile - way) - seen(tile)));
  };
  minCameraPosition = maxCameraPosition = middle;
  if (floorOverflowsCameraBounds) {
    if (tooWide) bring(leftmost, x, axis::forward, clear.min().x);
    bring(lowest, y, axis::up, clear.min().y);
    minCameraPosition = eye.position();
    if (tooWide) bring(rightmost, x, axis::forward, clear.max().x);
    bring(highest, y, axis::up, clear.max().y);
    maxCameraPosition = eye.position();
  }
  eye.setPosition(before);
}

}  // namespace mt
