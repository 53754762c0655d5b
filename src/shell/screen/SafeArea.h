#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiElement.h"

namespace mt {

// The base of components that keep their UiRect clear of a screen's cut-out. They act whenever their canvas
// is laid out, and without a canvas not at all. Distances are in the canvas's units.
class SafeAreaBase : public UiElement {
 public:
  Rect safeArea() const;
  float safeAreaScale() const;  // how much of the canvas it covers, along the tighter axis
  Vec2 botLeft() const { return safeArea().min(); }
  Vec2 topRight() const { return safeArea().max() - canvasSize(); }  // zero or negative

  void fit(Axis axis) final;

 protected:
  virtual void adapt() = 0;
  Vec2 canvasSize() const;
};

// Makes a rectangle that fills its canvas cover just the safe area.
class SafeAreaRectResizer : public SafeAreaBase {
  void adapt() override;
};

// Shrinks its object as much as the safe area is smaller than the screen.
class SafeAreaScaler : public SafeAreaBase {
  void adapt() override;
};

// Moves its object away from the nearer edge, by what is hidden there.
class SafeAreaRepositioner : public SafeAreaBase {
 public:
  static void describe(Type<SafeAreaRepositioner>& type);

  bool moveX = false;
  bool moveY = false;

 private:
  void adapt() override;

  Vec2 shift_{0};
};

}  // namespace mt
