#pragma once

namespace mt {

class Component;
class Object;

// Holds a scene still under a menu: game time stops, and components get no updates and their sequences wait,
// so that none of them reads the input. Events, the UI and real-time animations go on.
namespace scenePause {

// For a component that only keeps the picture in shape, which the menu's settings may change: it is not held.
class Exempt {
 protected:
  ~Exempt() = default;
};

// `awake` with its children, and whatever is kept across scenes, are not held. Leaving the scene ends it.
void begin(Object& awake);
void end();
bool holds(const Component& component);

}  // namespace scenePause
}  // namespace mt
