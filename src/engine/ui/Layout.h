#pragma once

#include "engine/ui/UiElement.h"

namespace mt {

// What a rectangle asks for: its text or layout group's needs, else its own size, as its LayoutElement amends
// them.
Extent measureRect(const UiRect& rect, Axis axis);
// Lets the fitters on a rectangle size it.
void fitRect(const UiRect& rect, Axis axis);
// Lays out an object and the active objects below it.
void layOutTree(const Transform& root);

// Overrides what its object asks of a layout group or fitter. A negative number overrides nothing.
class LayoutElement final : public UiElement {
 public:
  static void describe(Type<LayoutElement>& type);
  static const LayoutElement* of(const UiRect& rect);  // the enabled one, or null

  Extent amend(Extent extent, Axis axis) const;

  bool ignoreLayout = false;  // the parent's layout group leaves the object alone
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  float maxWidth = -1, maxHeight = -1;  // limit the preferred size
};

// Sizes its rectangle to what its text or layout group prefers.
class ContentFitter final : public UiElement {
 public:
  static void describe(Type<ContentFitter>& type);
  void fit(Axis axis) override;

  bool width = false;
  bool height = false;
};

// Keeps its rectangle's shape.
class AspectFitter final : public UiElement {
 public:
  enum class Mode { Contain, Cover, HeightFromWidth, WidthFromHeight };  // the first two go by the parent
  friend EnumNames namesOf(Mode);

  static void describe(Type<AspectFitter>& type);
  void fit(Axis axis) override;

  Mode mode = Mode::Contain;
  float ratio = 1;  // width over height
};

}  // namespace mt
