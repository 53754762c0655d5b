/*
 * Makes live copies of a parsed template through a SceneBuilder of their own, which destroys the
 * copy if anything throws before activate().
 */
#include "engine/scene/Template.h"

#include "engine/core/RunState.h"
#include "engine/scene/SceneBuilder.h"

namespace mt {
namespace {

// Templates are small and slow to parse, so they stay loaded between scenes.
RunState<std::vector<Asset<Template>>> parsed;

Object& build(SceneBuilder& builder, const Asset<Template>& original, Transform* parent) {
  if (!original) throw Error("there is no template to instantiate");
  Object& copy = builder.add(original->root, original->stem(), parent);
  builder.link();
  // Added to the root's "name" if it has one, otherwise to the template's stem.
  copy.name += "(Clone)";
  return copy;
}

}  // namespace

std::shared_ptr<Template> Template::load(const ResourceFile& file) {
  auto loaded = std::make_shared<Template>();
  loaded->root = file.parse();
  // This extra hold keeps resources::freeUnused() from dropping the template.
  parsed->push_back(loaded);
  return loaded;
}

Object& instantiate(const Asset<Template>& original, Transform* parent) {
  SceneBuilder builder;
  Object& copy = build(builder, original, parent);
  builder.activate();
  return copy;
}

Object& instantiate(const Asset<Template>& original, Vec3 position, Quat rotation, Transform* parent) {
  SceneBuilder builder;
  Object& copy = build(builder, original, parent);
  // Must follow link(), which would overwrite it with the template's own position, and precede
  // activate(), so that components are created in place.
  copy.transform().setPosition(position);
  copy.transform().setRotation(rotation);
  builder.activate();
  return copy;
}

}  // namespace mt
