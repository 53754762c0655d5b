/*
 * Saves the preferences at the start and again on disabling, which catches changes made in
 * between.
 */
#include "state/saving/PlayerPrefSaver.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

namespace mt {

REGISTER_COMPONENT(PlayerPrefSaver);

void PlayerPrefSaver::onStart() { preferences::save(); }

void PlayerPrefSaver::onDisable() { preferences::save(); }

}  // namespace mt
