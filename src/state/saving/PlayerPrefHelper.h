/*
 * Gives the preference store's functions a second set of names, so calls through either set reach
 * the same stored values.
 */
#pragma once

#include "engine/storage/Preferences.h"

// The game's door to the preference store.
namespace mt::PlayerPrefHelper {

// These are function pointers, so an overloaded function could not be bound this way, and default
// arguments would not carry over.
inline constexpr auto Save = preferences::save;
inline constexpr auto DeleteKey = preferences::remove;
inline constexpr auto DeleteAll = preferences::removeAll;
inline constexpr auto HasKey = preferences::has;
inline constexpr auto GetFloat = preferences::getFloat;
inline constexpr auto GetInt = preferences::getInt;
inline constexpr auto GetString = preferences::getString;
inline constexpr auto SetFloat = preferences::setFloat;
inline constexpr auto SetInt = preferences::setInt;
inline constexpr auto SetString = preferences::setString;

}  // namespace mt::PlayerPrefHelper
