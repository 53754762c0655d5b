/*
 * Sizes a tree of rectangles in two walks from the root down, first for widths and then for
 * heights. At each object the enabled elements fit the rectangle itself before they arrange what
 * it holds, so a parent's result is there before its children are visited. What a rectangle wants
 * comes from measureRect, where a LayoutElement has the last word.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Exactly.h"

namespace mt {
namespace {

void layOutAxis(const Transform& transform, Axis axis) {
  if (const UiRect* rect = UiRect::of(transform.object())) {
    fitRect(*rect, axis);
    for (UiElement* element : rect->elements()) {
      if (element->enabled()) element->arrange(axis);
    }
  }
  for (const Transform* child : transform.children()) {
    // An inactive child is passed over together with all that lies below it.
    if (child->object().activeSelf()) layOutAxis(*child, axis);
  }
}

}  // namespace

Extent measureRect(const UiRect& rect, Axis axis) {
  std::optional<Extent> content;
  for (const UiElement* element : rect.elements()) {
    // The first enabled element with an answer decides, so their order matters where two of them
    // can measure.
    if (!content && element->enabled()) content = element->measure(axis);
  }
  const float own = rect.ownSize()[axis];
  const LayoutElement* wishes = LayoutElement::of(rect);
  // With nothing to measure, a bare rectangle has its own size as its minimum too and cannot be
  // squeezed; under a LayoutElement that minimum is 0 unless one is set.
  return wishes ? wishes->amend(content.value_or(Extent{0, own}), axis) : content.value_or(Extent{own, own});
}

void fitRect(const UiRect& rect, Axis axis) {
  for (UiElement* element : rect.elements()) {
    if (element->enabled()) element->fit(axis);
  }
}

void layOutTree(const Transform& root) {
  layOutAxis(root, Horizontal);
  layOutAxis(root, Vertical);
}

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::describe(Type<LayoutElement>& type) {
  type.field("ignoreLayout", &LayoutElement::ignoreLayout)
      .field("minWidth", &LayoutElement::minWidth)
      .field("minHeight", &LayoutElement::minHeight)
      .field("preferredWidth", &LayoutElement::preferredWidth)
      .field("preferredHeight", &LayoutElement::preferredHeight)
      .field("flexibleWidth", &LayoutElement::flexibleWidth)
      .field("flexibleHeight", &LayoutElement::flexibleHeight)
      .field("maxWidth", &LayoutElement::maxWidth)
      .field("maxHeight", &LayoutElement::maxHeight);
}

const LayoutElement* LayoutElement::of(const UiRect& rect) {
  const LayoutElement* element = exactly<LayoutElement>(rect.object());
  return element && element->enabled() ? element : nullptr;
}

// The maximum caps the preferred size and an unset minimum drops with it, but a minimum that is
// set wins over both. {180, 190} with maxWidth 150 becomes {150, 150}; with minWidth 170 as well,
// {170, 170}. Zero counts as set.
Extent LayoutElement::amend(Extent extent, Axis axis) const {
  const auto given = [axis](float horizontal, float vertical, float otherwise) {
    const float value = axis == Horizontal ? horizontal : vertical;
    return value >= 0 ? value : otherwise;
  };
  const float preferred = std::min(given(preferredWidth, preferredHeight, extent.preferred),
                                   given(maxWidth, maxHeight, INFINITY));
  const float min = given(minWidth, minHeight, std::min(extent.min, preferred));
  return {min, std::max(min, preferred), given(flexibleWidth, flexibleHeight, extent.flexible)};
}

REGISTER_COMPONENT(ContentFitter);

void ContentFitter::describe(Type<ContentFitter>& type) {
  type.field("width", &ContentFitter::width).field("height", &ContentFitter::height);
}

void ContentFitter::fit(Axis axis) {
  if (axis == Horizontal ? width : height) rect().fitTo(axis, measureRect(rect(), axis).preferred);
}

REGISTER_COMPONENT(AspectFitter);

EnumNames namesOf(AspectFitter::Mode) {
  using enum AspectFitter::Mode;
  return {{"contain", Contain},
          {"cover", Cover},
          {"heightFromWidth", HeightFromWidth},
          {"widthFromHeight", WidthFromHeight}};
}

void AspectFitter::describe(Type<AspectFitter>& type) {
  type.field("mode", &AspectFitter::mode).field("ratio", &AspectFitter::ratio);
}

// Works out the whole shape in either walk, whatever the axis. In a parent of 400 by 300 with
// ratio 2, contain gives 400 by 200 and cover 600 by 300. Without a parent, these two start from
// the rectangle's own width.
void AspectFitter::fit(Axis) {
  if (ratio <= 0) return;
  UiRect& own = rect();
  float width = mode == Mode::WidthFromHeight ? own.height() * ratio : own.width();
  if (const UiRect* parent = own.parent()) {
    if (mode == Mode::Contain) width = std::min(parent->width(), parent->height() * ratio);
    if (mode == Mode::Cover) width = std::max(parent->width(), parent->height() * ratio);
  }
  own.fitTo(Horizontal, width);
  if (mode != Mode::WidthFromHeight) own.fitTo(Vertical, width / ratio);
}

}  // namespace mt
