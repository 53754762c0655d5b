#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawFrame.h"

namespace mt {

class Camera;

// The light, fog and sky of the cameras that see its layer. Without one, models get a default daylight.
class SceneLight : public Component, public Lighting {
 public:
  static void describe(Type<SceneLight>& type);
  // The one enabled last.
  static const SceneLight* seenBy(const Camera& camera);

  const Lighting& lighting() const { return *this; }
  void drawSky(DrawList& list, const Camera& camera) const;

  std::vector<Color> sky;  // evenly spaced from the top of the view down; none keeps the camera's background

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace mt
