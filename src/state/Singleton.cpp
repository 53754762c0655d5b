/*
 * Keeps one instance of a component type for the whole run. A request is answered from the slot
 * while that is filled, then from what the scene already has, and only then by making an object.
 * keepOnlyTheFirst covers the opposite case, where a scene brings its own copy along.
 */
#include "state/Singleton.h"

#include "engine/Engine.h"
#include "engine/scene/Template.h"

namespace mt {
namespace {

Component* findPlaced(const TypeInfo& type) {
  // The type is known only at run time, so all components are gathered and then filtered.
  std::vector<Component*> placed = findAll<Component>();
  std::erase_if(placed, [&](const Component* component) { return !component->type().isA(type); });
  if (placed.empty()) return nullptr;
  if (placed.size() > 1) {
    log::error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the "
        "scene might fix it.");
  } else {
    log::info("[Singleton] Using instance already created: {}", placed.front()->name());
  }
  return placed.front();
}

Component& create(const TypeInfo& type, bool fromTemplate) {
  Asset<Template> original;
  if (fromTemplate) {
    log::info("[Singleton] Loading the template of {}", type.name);
    original = resources::find<Template>(type.name);
  }
  // A template that is not found is no error here: an empty object takes its place.
  Object& object = original ? instantiate(original) : Object::create(type.name);
  object.name = "(singleton) " + type.name;
  object.keepAcrossScenes();
  if (!fromTemplate) {
    log::info(
        "[Singleton] An instance of {} is needed in the scene, so '{}' was created and kept across scenes.",
        type.name, object.name);
  }
  // A template may already carry the component; adding another would make two.
  Component* component = object.component(type);
  return component ? *component : object.add(type);
}

}  // namespace

void keepOnlyTheFirst(Component& component) {
  for (const Object* root : rootObjects()) {
    // Only a kept object other than its own counts as the earlier one. The later object goes as a
    // whole, with its other components, and is never marked as kept.
    if (root->keptAcrossScenes() && root != &component.object() && root->component(component.type()))
      return component.object().destroy();
  }
  component.object().keepAcrossScenes();
}

Component* SingletonSlot::findOrCreate(const std::type_info& kind, bool fromTemplate) {
  // Tested before the slot, so that a late call during shutdown cannot bring up a new object.
  if (applicationIsQuitting) {
    log::warning(
        "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning "
        "null.",
        typeName(kind));
    return nullptr;
  }
  if (instance) return instance;
  const TypeInfo* type = types::find(typeName(kind));
  if (!type) throw Error("the singleton {} is not a registered component", typeName(kind));
  Component* placed = findPlaced(*type);
  instance = placed ? placed : &create(*type, fromTemplate);
  return instance;
}

}  // namespace mt
