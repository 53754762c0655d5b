/*
 * Turns a sprite, or a plain area of a given size, into a shape on the draw list: the object's
 * matrix, turned to the camera or mirrored if asked, is set first, then the rectangle around the
 * pivot is added. With neither sprite nor size, nothing is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace mt {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
  type.inherit<Renderer>()
      .field("sprite", &SpriteRenderer::sprite)
      .field("size", &SpriteRenderer::size)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field("faceCamera", &SpriteRenderer::faceCamera);
}

Rect SpriteRenderer::localRect() const {
  const Vec2 extent = size.value_or(sprite ? sprite->size / Sprite::unitsPerWorldUnit : Vec2(0));
  // A 2x1 area with pivot (0.5, 0) runs from (-1, 0) to (1, 1).
  const Vec2 corner = -extent * (sprite ? sprite->pivot : Vec2(0.5f));
  return Rect::between(corner, corner + extent);
}

void SpriteRenderer::draw(DrawList& list, const Camera* camera) {
  Mat4 place = transform().worldMatrix();
  if (faceCamera) {
    place = composeMatrix(transform().position(), camera->transform().rotation(), transform().worldScale());
  }
  // Negating an axis but not the translation mirrors about the pivot.
  if (flipX) place[0] *= -1;
  if (flipY) place[1] *= -1;
  list.setTransform(place);
  if (sprite) {
    list.addSlicedSprite(*sprite, localRect(), 1 / Sprite::unitsPerWorldUnit, color, material.get());
  } else if (size) {
    list.addRect(localRect(), color, {.material = material.get()});
  }
}

}  // namespace mt
