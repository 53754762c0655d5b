#pragma once

#include "engine/core/Object.h"

namespace mt {

// Makes a call on each running component of the object that is a Listener.
template <class Listener, class Call>
void tellListeners(const Object& object, Call call) {
  // By index: a listener may add components.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    auto* listener = dynamic_cast<Listener*>(&component);
    if (listener && component.running()) component.guarded([&] { call(*listener); });
  }
}

}  // namespace mt
