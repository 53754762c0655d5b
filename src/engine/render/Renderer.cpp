#include "engine/render/Renderer.h"

#include "engine/Engine.h"

namespace mt {

void Renderer::describe(Type<Renderer>& type) {
  type.inherit<Drawable>().field("material", &Renderer::material).field("color", &Renderer::color);
}

const Asset<Material>& Renderer::ownMaterial() {
  if (!copy_ || material != copy_)
    material = copy_ = material ? material->copy() : std::make_shared<Material>();
  return material;
}

}  // namespace mt
