/*
 * Keeps a list of all living drawables, in order of construction, each entering itself when made
 * and leaving when destroyed. It also names the sorting layers and gives the default answers for
 * visibility and sorting position.
 */
#include "engine/render/Drawable.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace mt {
namespace {

std::list<Drawable*> drawables;

}  // namespace

EnumNames namesOf(SortingLayer) {
  return {{"background", SortingLayer::Background},
          {"default", SortingLayer::Default},
          {"foreground", SortingLayer::Foreground},
          {"top", SortingLayer::Top}};
}

void Drawable::describe(Type<Drawable>& type) {
  type.field("sortingLayer", &Drawable::sortingLayer).field("sortingOrder", &Drawable::sortingOrder);
}

const std::list<Drawable*>& Drawable::all() { return drawables; }

// A list's iterators outlast changes to other entries, so the destructor can erase this one
// without a search.
Drawable::Drawable() : entry_(drawables.insert(drawables.end(), this)) {}

Drawable::~Drawable() { drawables.erase(entry_); }

bool Drawable::isShownBy(const Camera* camera) const { return camera && camera->sees(object().layer); }

Vec3 Drawable::sortingPoint() const { return transform().position(); }

}  // namespace mt
