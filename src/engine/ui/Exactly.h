#pragma once

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace mt {

// An object's component of a final class, or null. Walks over a canvas ask this of every object in every
// frame, where dynamic_cast would be most of their cost.
template <class T>
requires std::is_final_v<T> T* exactly(const Object& object) {
  const TypeInfo* const type = &typeOf<T>();
  for (const auto& component : object.components()) {
    if (&component->type() == type) return static_cast<T*>(component.get());
  }
  return nullptr;
}

}  // namespace mt
