#pragma once

#include "engine/core/Object.h"

// How the UI finds and calls the interfaces of Listeners.h.
namespace mt::ui {

template <class Listener>
Listener* runningAs(Component* component) {
  return component && component->running() ? dynamic_cast<Listener*>(component) : nullptr;
}

template <class Listener>
Object* nearestWith(Object* object) {
  for (; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (runningAs<Listener>(component.get())) return object;
    }
  }
  return nullptr;
}

template <class Listener, class... Parameters, class... Args>
void tell(const Object* object, void (Listener::*call)(Parameters...), const Args&... args) {
  // By index, since a listener may add components.
  for (std::size_t i = 0; object && i < object->components().size(); ++i) {
    Component& component = *object->components()[i];
    if (Listener* listener = runningAs<Listener>(&component))
      component.guarded([&] { (listener->*call)(args...); });
  }
}

}  // namespace mt::ui
