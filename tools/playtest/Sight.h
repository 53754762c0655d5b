#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace mt {

class Object;
enum class Direction;

// Somewhere to point at: a visible label or else an object's path, an object, or a screen pixel.
struct Target {
  Target(const char* labelOrPath) : what(labelOrPath) {}
  Target(std::string labelOrPath) : what(std::move(labelOrPath)) {}
  Target(Object& object) : what(&object) {}
  Target(Vec2 pixel) : what(pixel) {}

  // Throws Error when it is not on the screen.
  Vec2 locate() const;

  std::variant<std::string, Object*, Vec2> what;
};

// What a player can read now, without markup and each on one line.
std::vector<std::string> visibleTexts();
// The middles of the controls that a pointer can reach now.
std::vector<Vec2> reachableControls();
// The fewest arrows that take the selection there; nothing when none do.
std::optional<std::vector<Direction>> wayTo(const Object& goal);

}  // namespace mt
