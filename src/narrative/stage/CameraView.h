#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

struct ViewPlacement {
  Vec3 position;
  Quat rotation;
  float size = 0;  // half the height seen
};

// A named place for the story's camera.
class CameraView : public Component {
 public:
  static void describe(Type<CameraView>& type);
  // By its object's name, or by the end of its path.
  static Ref<CameraView> find(std::string_view path);

  ViewPlacement placement() const;

  float viewSize = 5.4f;
};

}  // namespace mt
