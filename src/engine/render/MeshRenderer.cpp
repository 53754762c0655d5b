/*
 * Draws a Mesh section by section, in two passes that share addSections: drawSolid adds the opaque
 * sections and draw the see-through ones. Named parts can be given colours of their own, checked
 * against the names that the model knows.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawFrame.h"
#include "engine/render/ModelFormat.h"

namespace mt {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::describe(Type<MeshRenderer>& type) {
  type.inherit<Renderer>()
      .field("model", &MeshRenderer::model)
      .property("shapes", &MeshRenderer::shapes, &MeshRenderer::setShapes)
      .field("parts", &MeshRenderer::parts)
      .method("setPartColor", &MeshRenderer::setPartColor);
}

void MeshRenderer::onCreate() {
  // Names that arrive through the `parts` field bypass setPartColor, so they are checked here.
  for (const std::string& part : parts.keys()) checkPart(part);
}

void MeshRenderer::setShapes(const Value& shapes) {
  // Built first: if buildModel throws, the old model and the old shapes both stay.
  model = buildModel(shapes);
  shapes_ = shapes;
}

void MeshRenderer::checkPart(const std::string& part) const {
  // Without a model no name is known, so any part is refused.
  const std::vector<std::string> known = model ? model->parts() : std::vector<std::string>();
  if (!std::ranges::count(known, part)) throw Error("{}", unknownName("part", part, known));
}

void MeshRenderer::setPartColor(const std::string& part, Color partColor) {
  checkPart(part);
  parts[part] = partColor;
}

void MeshRenderer::drawSolid(DrawList& list) { addSections(list, false); }

void MeshRenderer::draw(DrawList& list, const Camera*) { addSections(list, true); }

void MeshRenderer::addSections(DrawList& list, bool translucent) const {
  if (!model) return;
  const bool seeThrough = material && (material->color().a < 1 || material->blend() == Blend::Additive);
  for (std::size_t i = 0; i < model->sections().size(); ++i) {
    const Mesh::Section& section = model->sections()[i];
    const Color* partColor = parts.find(section.part);
    const Color tint = partColor ? color * *partColor : color;
    // Puts a visible section in exactly one pass: a tint with alpha 0.5 is skipped by drawSolid
    // and added by draw, while alpha 0 is skipped by both.
    if (tint.a <= 0 || translucent != (seeThrough || section.translucent || tint.a < 1)) continue;
    list.setTransform(transform().worldMatrix());
    list.addMesh({.mesh = model.get(),
                  .section = i,
                  .material = material.get(),
                  .tint = tint,
                  .recolored = partColor != nullptr,
                  .translucent = translucent});
  }
}

void paintPart(const Object& root, const std::string& part, Color color) {
  for (MeshRenderer* mesh : root.getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
    // Models without the part are passed over, since setPartColor would throw for them.
    if (mesh->model && std::ranges::count(mesh->model->parts(), part) > 0) mesh->setPartColor(part, color);
  }
}

}  // namespace mt
