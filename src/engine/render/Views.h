#pragma once

namespace mt {

class Camera;
struct Frame;

// Records what a camera sees.
void recordCamera(Frame& frame, const Camera& camera);
// Records every running camera, then the overlay.
void recordScene(Frame& frame);

}  // namespace mt
