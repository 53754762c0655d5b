/*
 * Converts the screen's safe area into canvas units and fits three kinds of component to it by
 * offsets, scale or position. Layout enters through fit, which hands over to the subclass's adapt,
 * and that reads the area afresh each time.
 */
#include "shell/screen/SafeArea.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace mt {

REGISTER_COMPONENT(SafeAreaRectResizer);
REGISTER_COMPONENT(SafeAreaScaler);
REGISTER_COMPONENT(SafeAreaRepositioner);

Vec2 SafeAreaBase::canvasSize() const { return rect().rootCanvas()->rect().size(); }

Rect SafeAreaBase::safeArea() const {
  // On a screen 1920 wide with a canvas of 960, the factor is 0.5, so an edge at pixel 100 lands
  // at 50.
  const Vec2 factor = canvasSize() / screen::size();
  return Rect::between(screen::safeArea().min() * factor, screen::safeArea().max() * factor);
}

float SafeAreaBase::safeAreaScale() const {
  const Vec2 share = screen::safeArea().size() / screen::size();
  return std::min(share.x, share.y);
}

void SafeAreaBase::fit(Axis axis) {
  // Acting on one axis adapts once for the pair, and canvasSize needs a root canvas.
  if (axis == Horizontal && rect().rootCanvas()) adapt();
}

void SafeAreaRectResizer::adapt() {
  rect().setOffsetMin(botLeft());
  rect().setOffsetMax(topRight());
}

void SafeAreaScaler::adapt() { transform().setLocalScale({safeAreaScale(), safeAreaScale(), 1}); }

void SafeAreaRepositioner::describe(Type<SafeAreaRepositioner>& type) {
  type.field("moveX", &SafeAreaRepositioner::moveX).field("moveY", &SafeAreaRepositioner::moveY);
}

void SafeAreaRepositioner::adapt() {
  const UiRect& canvas = rect().rootCanvas()->rect();
  // Without the shift already applied, the nearer side is judged from the original place.
  const Vec2 fromCentre =
      Vec2(canvas.transform().toLocal(transform().position())) - shift_ - canvas.rect().center();
  const Vec2 shift{!moveX             ? 0
                   : fromCentre.x < 0 ? botLeft().x
                                      : topRight().x,
                   !moveY             ? 0
                   : fromCentre.y < 0 ? botLeft().y
                                      : topRight().y};
  // Going from a shift of 30 to 50 moves the object by 20, so repeated layouts do not add up.
  if (shift != shift_) rect().setAnchoredPosition(rect().anchoredPosition() + shift - shift_);
  shift_ = shift;
}

}  // namespace mt
