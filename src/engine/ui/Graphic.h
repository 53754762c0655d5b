#pragma once

#include "engine/scene/Resources.h"
#include "engine/ui/UiElement.h"

namespace mt {

class Material;

// Something that is seen in a UiRect.
class Graphic : public UiElement {
 public:
  static void describe(Type<Graphic>& type);

  float alpha() const { return color.a; }
  void setAlpha(float alpha) { color.a = alpha; }

  void draw(const Brush& brush) const final;
  virtual void paint(const Brush& brush, Color tint) const = 0;
  bool catches(const Ray& ray) const override;

  Color color;
  Asset<Material> material;
  bool takesPointer = true;  // even when it is clear
  float hitMargin = 0;       // widens the rectangle for pointers
};

}  // namespace mt
