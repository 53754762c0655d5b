/*
 * Holds a collider's settings and decides which pairs meet; either side can refuse. Colliders to
 * ignore are kept by number, handed out when first needed, and changes are announced through
 * noteChange.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/Engine.h"

namespace mt {
namespace {
RunState<int> lastId(0);
}

void Collider::describe(Type<Collider>& type) {
  type.property("isTrigger", &Collider::isTrigger, &Collider::setTrigger)
      .property("center", &Collider::center, &Collider::setCenter)
      .field("friction", &Collider::friction)
      .field("bounce", &Collider::bounce)
      .field("ignoredLayers", &Collider::ignoredLayers);
}

void Collider::ignore(Collider& other) {
  // `other` may not have been enabled yet, so it gets its number here; 0 means none.
  if (other.id_ == 0) other.id_ = ++*lastId;
  ignoredIds_.push_back(other.id_);
  if (running()) noteChange();
}

bool Collider::ignores(const Collider& other) const {
  // A collider without a number matches nothing, as ignore() stores no 0.
  return ignoredLayers.has(other.object().layer) || std::ranges::count(ignoredIds_, other.id_) > 0;
}

bool Collider::meets(const Collider& other) const { return !ignores(other) && !other.ignores(*this); }

void Collider::onEnable() {
  if (id_ == 0) id_ = ++*lastId;
  moved_ = transform().moved.subscribe([this] { noteChange(); });
  noteChange();
}

void Collider::onDisable() {
  moved_.reset();
  noteChange();
}

}  // namespace mt
