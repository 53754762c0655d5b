/*
 * Settles the colour of a visible element before its subclass paints it, and tests it against
 * pointers.
 */
#include "engine/ui/Graphic.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"

namespace mt {

void Graphic::describe(Type<Graphic>& type) {
  type.field("color", &Graphic::color)
      .property("alpha", &Graphic::alpha, &Graphic::setAlpha)
      .field("material", &Graphic::material)
      .field("takesPointer", &Graphic::takesPointer)
      .field("hitMargin", &Graphic::hitMargin);
}

void Graphic::draw(const Brush& brush) const {
  if (brush.hidden == this || color.a <= 0) return;
  const float light = brush.lit == this ? brush.light : 0;
  // The sign of `light` picks the target: 0.2 goes a fifth of the way to white, -0.2 a fifth to
  // ink.
  const Color shown = lerp(color, light > 0 ? colors::white : colors::ink, std::abs(light));
  paint(brush, shown.withAlpha(color.a * brush.alpha));
}

bool Graphic::catches(const Ray& ray) const {
  // Negative edges widen the rectangle.
  return takesPointer && isCrossedBy(ray, {-hitMargin, -hitMargin, -hitMargin, -hitMargin});
}

}  // namespace mt
