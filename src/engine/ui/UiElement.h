#pragma once

#include "engine/ui/UiRect.h"

namespace mt {

class DrawList;
class Graphic;

// How much room something asks for along one axis.
struct Extent {
  float min = 0;
  float preferred = 0;
  float flexible = 0;  // its share of the room that is left over
};

// What an object is drawn with. Its children inherit it.
struct Brush {
  DrawList& list;
  float alpha = 1;
  std::optional<Mat4> nudge;  // a control's feedback moves its picture in the world, never its transform
  float sink = 0;             // units by which that has moved it towards its shadow
  const Graphic* lit = nullptr;
  float light = 0;  // on that graphic: towards white above zero, darker below
  const Graphic* hidden = nullptr;
  bool onScreen = false;  // slow motion is held on whole pixels there; not in the world
};

// A component that takes part in laying out, drawing or hit testing its object's rectangle. An object without
// a UiRect is given one that fills its parent.
class UiElement : public Component {
 public:
  ~UiElement() override;

  UiRect& rect() const;

  // Layout runs from parents to children, widths first: fit sizes the own rectangle, arrange places children.
  virtual std::optional<Extent> measure(Axis) const { return std::nullopt; }
  virtual void fit(Axis) {}
  virtual void arrange(Axis) {}

  // Drawing runs in this order, with the list in the object's space.
  virtual void prepareBrush(Brush&) const {}
  virtual void draw(const Brush&) const {}
  virtual void beforeChildren(const Brush&) const {}
  virtual void afterChildren(const Brush&) const {}

  // False keeps a pointer on this ray from the object and all below it.
  virtual bool admits(const Ray&) const { return true; }
  virtual bool catches(const Ray&) const { return false; }

  virtual float opacity() const { return 1; }  // of the object and all below it
  virtual bool clipsChildren() const { return false; }

 protected:
  void onCreate() override { rect(); }
  bool isCrossedBy(const Ray& ray, const Edges& inset = {}) const;

 private:
  friend class UiRect;

  mutable Ref<UiRect> rect_;
};

}  // namespace mt
