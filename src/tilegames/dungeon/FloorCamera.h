#pragma once

#include <vector>

#include "engine/core/Codec.h"

namespace mt {

class Camera;

// Where the camera stands over a dungeon floor: over its middle when it fits, and else somewhere along a pan.
struct FloorCamera {
  static void describe(Type<FloorCamera>& type);

  // The camera is left as it was found.
  void SetupCamera(const Camera& camera, Vec3 middle, const std::vector<Vec3>& tiles);
  Vec3 at(float progress) const { return lerp(minCameraPosition, maxCameraPosition, progress); }

  // Fractions of the view that the floor keeps clear of. The sides are for a screen of widthToHeightRatio.
  float camPadXMax = 0.125f, camPadXMin = 0.1f, camPadYMax = 0.225f, camPadYMin = 0.125f;
  float widthToHeightRatio = 1.33f;

  Vec3 minCameraPosition, maxCameraPosition;
  bool floorOverflowsCameraBounds = false;
};

}  // namespace mt
