/*
 * Clips what is drawn between beforeChildren and afterChildren, either to a rectangle or to a mask
 * painted by the object's own Graphic. A hidden Graphic still gives the mask its shape.
 */
#include "engine/ui/Mask.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace mt {

REGISTER_COMPONENT(Mask);

void Mask::describe(Type<Mask>& type) {
  type.field("rectangle", &Mask::rectangle).field("showGraphic", &Mask::showGraphic);
}

const Graphic* Mask::shape() const { return rectangle ? nullptr : object().tryGet<Graphic>(); }

void Mask::prepareBrush(Brush& brush) const {
  if (!showGraphic) brush.hidden = object().tryGet<Graphic>();
}

void Mask::beforeChildren(const Brush& brush) const {
  const Graphic* graphic = shape();
  if (!graphic) return brush.list.pushClip(rect().rect());
  brush.list.beginMask();
  // Sunk all the way, it casts no shadow to widen the shape.
  graphic->paint({.list = brush.list, .sink = INFINITY}, colors::white);
  brush.list.endMask();
}

// Asks shape() again, so its answer must not change while the children are drawn, or the wrong
// kind of clip would be popped.
void Mask::afterChildren(const Brush& brush) const { shape() ? brush.list.popMask() : brush.list.popClip(); }

}  // namespace mt
