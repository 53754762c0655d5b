#pragma once

namespace mt {

class Camera;
struct DrawFrame;

// Records what a camera sees.
void recordCamera(DrawFrame& frame, const Camera& camera);
// Records every running camera, then the overlay.
void recordScene(DrawFrame& frame);

}  // namespace mt
