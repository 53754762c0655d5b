#pragma once

#include <optional>

#include "engine/render/Drawable.h"

namespace mt {

// A round shadow on the level ground under something that moves. It shrinks and fades as the object rises.
class BlobShadow : public Drawable {
 public:
  static void describe(Type<BlobShadow>& type);
  BlobShadow();

  void draw(DrawList& list, const Camera* camera) override;

  float radius = 0.5f;
  Color color = colors::ink.withAlpha(0.3f);
  float drop = 0;               // from the object's origin down to where it touches the ground
  std::optional<float> ground;  // world height; without one the shadow stays with the object
  float fadeHeight = 6;         // in radii
};

}  // namespace mt
