#pragma once

#include "engine/core/Component.h"
#include "narrative/stage/CameraView.h"

namespace mt {

// Takes the camera on its object from view to view. A new move replaces a running one.
class StoryCamera : public Component {
 public:
  // On the main camera, or else on any, where it is added on first use; null in a scene without a camera.
  static Ref<StoryCamera> get();

  // With no duration the camera is there when this returns.
  Task panTo(ViewPlacement target, float duration);
  // Out to black in the first half of the time, and in again at the target.
  Task fadeTo(ViewPlacement target, float duration);

 private:
  void onLateUpdate() override;
  void place(const ViewPlacement& placement);
  Task begin(Sequence move);
  Sequence pan(ViewPlacement target, float duration);
  Sequence fade(ViewPlacement target, float duration);

  float darkness_ = 0;
};

}  // namespace mt
