#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace mt {

// A flat picture in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
 public:
  static void describe(Type<SpriteRenderer>& type);

  Rect localRect() const;
  void draw(DrawList& list, const Camera* camera) override;

  Asset<Sprite> sprite;      // without one, `size` is filled with the colour or material
  std::optional<Vec2> size;  // world units; a sliced sprite keeps its borders
  bool flipX = false;
  bool flipY = false;
  bool faceCamera = false;
};

}  // namespace mt
