/*
 * Ties an element to its object's rectangle, looked up once and kept; destroying the element makes
 * that rectangle list its elements anew.
 */
#include "engine/ui/UiElement.h"

#include "engine/Engine.h"

namespace mt {

UiElement::~UiElement() {
  if (rect_) rect_->componentsSeen_ = 0;
}

UiRect& UiElement::rect() const {
  if (!rect_) rect_ = UiRect::ensure(object());
  return *rect_;
}

bool UiElement::isCrossedBy(const Ray& ray, const Edges& inset) const {
  const std::optional<Vec2> point = rect().crossing(ray);
  return point && inset.inside(rect().rect()).contains(*point);
}

}  // namespace mt
