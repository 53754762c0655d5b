#pragma once

#include "engine/core/Object.h"

// The actors of the penguin game know each other by name.
namespace mt::penguins {

inline bool isPenguin(const Object& it) { return it.name == "Penguin(Clone)" || it.name == "Penguin"; }
inline bool isMoneyHand(const Object& it) { return it.name == "Projectile Hand Money(Clone)"; }
inline bool isHand(const Object& it) { return it.name == "Projectile Hand(Clone)" || isMoneyHand(it); }
inline bool isSnowflake(const Object& it) {
  return it.name.starts_with("snowflake clean ") && it.name.ends_with("(Clone)");
}

// It is inactive until the story has had its say.
inline Ref<Object> gameController() { return findObject("Game Controller", Search::IncludeInactive); }

}  // namespace mt::penguins
