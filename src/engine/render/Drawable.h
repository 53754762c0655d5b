#pragma once

#include <list>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"

namespace mt {

class Camera;
class DrawList;

enum class SortingLayer { Background, Default, Foreground, Top };
EnumNames namesOf(SortingLayer);

// A component that shows while it is running. Each view draws the solid things first, then the rest by
// sorting layer, by order, and from far to near. Below, a null camera is the overlay over all cameras.
class Drawable : public Component {
 public:
  static void describe(Type<Drawable>& type);
  static const std::list<Drawable*>& all();

  Drawable();
  ~Drawable() override;

  // By default: every camera that sees the object's layer.
  virtual bool isShownBy(const Camera* camera) const;
  virtual void drawSolid(DrawList&) {}
  // The list's transform starts as the object's own.
  virtual void draw(DrawList& list, const Camera* camera) = 0;
  virtual Vec3 sortingPoint() const;

  // True for a canvas: particles beneath it are shown wherever it is, their order counted from its own.
  virtual bool isSurface() const { return false; }
  virtual const Drawable* surface() const { return nullptr; }

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

 private:
  std::list<Drawable*>::iterator entry_;
};

}  // namespace mt
