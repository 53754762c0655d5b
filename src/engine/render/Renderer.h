#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace mt {

// Something in the world that is drawn with a colour and, optionally, a material.
class Renderer : public Drawable {
 public:
  static void describe(Type<Renderer>& type);

  // Swaps the material for a copy that only this renderer uses, unless it already is one.
  const Asset<Material>& ownMaterial();

  Asset<Material> material;
  Color color;

 private:
  Asset<Material> copy_;
};

}  // namespace mt
