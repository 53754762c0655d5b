#pragma once

#include "engine/core/Object.h"

namespace mt {

// Null unless the component is running and implements that interface.
template <class Listener>
Listener* runningAs(Component& component) {
  return component.running() ? dynamic_cast<Listener*>(&component) : nullptr;
}

// Makes the call on each running component of the object that implements its interface. The object may be
// null.
template <class Listener, class... Parameters, class... Args>
void tell(const Object* object, void (Listener::*call)(Parameters...), Args&&... args) {
  // By index: a listener may add components.
  for (std::size_t i = 0; object && i < object->components().size(); ++i) {
    Component& component = *object->components()[i];
    if (Listener* listener = runningAs<Listener>(component))
      component.guarded([&] { (listener->*call)(args...); });
  }
}

}  // namespace mt
