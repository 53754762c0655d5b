/*
 * Measures and draws a block of words as a graphic.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"

namespace mt {

REGISTER_COMPONENT(Text);

void Text::describe(Type<Text>& type) { describeText(type.inherit<Graphic>().property("fits", &Text::fits)); }

Text::Text() {
  color = colors::ink;
  takesPointer = false;
}

std::optional<Extent> Text::measure(Axis axis) const {
  // The height is taken at the current width, so the width must be laid out first.
  const float preferred = axis == Horizontal ? preferredWidth() : preferredHeight();
  // Shrinking helps on both axes, wrapping only across.
  const bool givesWay = shrinkTo > 0 || (axis == Horizontal && wrap);
  return Extent{givesWay ? 0 : preferred, preferred};
}

void Text::paint(const Brush& brush, Color tint) const {
  drawText(brush.list, rect().rect(), tint, material.get());
}

}  // namespace mt
