#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"
#include "engine/ui/PixelHold.h"

namespace mt {

class Canvas;
class UiElement;

// An index into a Vec2.
enum Axis { Horizontal, Vertical };

// Room inside the sides of a box. Content writes one number, [x, y], [left, bottom, right, top] or a map.
struct Edges {
  float left = 0, bottom = 0, right = 0, top = 0;

  Vec2 low() const { return {left, bottom}; }
  Vec2 high() const { return {right, top}; }
  Vec2 total() const { return low() + high(); }
  Rect inside(const Rect& box) const { return Rect::between(box.min() + low(), box.max() - high()); }
};

// Fractions of the parent's rectangle. Along an axis where the two differ, the rectangle stretches with its
// parent. Content writes an Alignment, [minX, minY, maxX, maxY], or one of fill, fill-top, fill-bottom,
// fill-left, fill-right, fill-x and fill-y.
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

template <>
struct Codec<Edges> {
  static void read(const Value& value, Edges& out, const Resolver&);
  static Value write(const Edges& edges);
};

template <>
struct Codec<Anchors> {
  static void read(const Value& value, Anchors& out, const Resolver&);
  static Value write(const Anchors& anchors);
};

// An object's rectangle on a canvas, anchored in that of its nearest parent that has one. The transform
// stands at its pivot. Every change takes effect at once, in its children too.
class UiRect final : public Component {
 public:
  static void describe(Type<UiRect>& type);
  static UiRect* of(const Object& object);  // null when it has none
  static UiRect& ensure(Object& object);    // adds one that fills its parent when it has none

  Rect rect() const;  // in its own space, around the pivot
  Vec2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  // Keeps the pivot in place, stretched or not.
  void setSize(Axis axis, float size);
  void setWidth(float width) { setSize(Horizontal, width); }
  void setHeight(float height) { setSize(Vertical, height); }

  // Of the pivot, from where the anchors and margins put it. "at" in scenes.
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);
  Anchors anchors() const { return anchors_; }
  void setAnchors(Anchors anchors);
  // Fractions of the size. In scenes it follows the anchor unless it is given.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);
  Edges margins() const;  // they count along stretched axes only
  void setMargins(Edges margins);

  // How much larger it is than the box between its anchors: the size, where it does not stretch.
  Vec2 sizeDelta() const;
  void setSizeDelta(Vec2 delta);
  // From the lower anchor to the bottom left corner, and from the upper one to the top right.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const { return offsetMin() + sizeDelta(); }
  void setOffsetMin(Vec2 offset) { setOffsets(offset, offsetMax()); }
  void setOffsetMax(Vec2 offset) { setOffsets(offsetMin(), offset); }

  std::array<Vec3, 4> worldCorners() const;  // clockwise from the bottom left
  Rect boundsIn(const UiRect& other) const;  // in the other's space
  Rect screenBounds() const;                 // pixels
  Vec2 toScreen(Vec2 localPoint) const;
  std::optional<Vec2> fromScreen(Vec2 screenPoint) const;  // nothing when it is seen edge on
  std::optional<Vec2> crossing(const Ray& worldRay) const;

  // Runs the layout groups and fitters at and below it now. They run by themselves before every picture.
  void layOut();

  UiRect* parent() const;
  Canvas* rootCanvas() const;
  const std::vector<UiElement*>& elements() const;  // those on its object, enabled or not
  // For a canvas on the screen: where it shows this rectangle's picture while it moves slowly.
  PixelHold& pixelHold() const { return pixelHold_; }

  // For layouts. The size that it was given, whatever they have made of it since.
  Vec2 ownSize() const { return ownSize_; }
  void fitTo(Axis axis, float size);
  // `start` is its left or bottom side in the parent's space. For a layout, every frame.
  void place(Axis axis, float start, float size);

 private:
  friend class UiElement;

  void onCreate() override { refresh(); }
  void onParentChanged() override { refresh(); }

  bool stretches(int axis) const { return anchors_.min[axis] != anchors_.max[axis]; }
  void setAnchorsAndPivot(Anchors anchors);
  void setUnstretchedSize(Vec2 size);
  void setOffsets(Vec2 min, Vec2 max);
  void refresh();
  static void refreshBelow(const Transform& transform);

  Anchors anchors_;
  Vec2 pivot_{0.5f};
  bool pivotGiven_ = false;
  Vec2 ownSize_{100};
  Vec2 unstretchedSize_{100};
  Vec2 marginLow_, marginHigh_;
  Vec2 size_{100};
  std::optional<Rect> anchoredChildrenIn_;
  mutable std::vector<UiElement*> elements_;
  mutable std::size_t componentsSeen_ = 0;
  std::array<std::optional<float>, 2> placedAt_;  // the offset that the layout last gave it
  bool warnedOfMove_ = false;
  mutable PixelHold pixelHold_;
};

}  // namespace mt
