/*
 * Places a text block in the scene. worldCentre and draw must divide by the same
 * unitsPerWorldUnit, or the centre would not match the words.
 */
#include "engine/text/WorldText.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace mt {

REGISTER_COMPONENT(WorldText);

void WorldText::describe(Type<WorldText>& type) {
  describeText(type.inherit<Renderer>().field("box", &WorldText::box));
}

Vec3 WorldText::worldCentre() const {
  return transform().toWorld({boundsIn(area()).center() / Sprite::unitsPerWorldUnit, 0});
}

void WorldText::draw(DrawList& list, const Camera*) {
  // The scale is rightmost, so it applies before the object's own transform.
  list.setTransform(transform().worldMatrix() * composeMatrix({}, {}, Vec3(1 / Sprite::unitsPerWorldUnit)));
  drawText(list, area(), color, material.get());
}

}  // namespace mt
