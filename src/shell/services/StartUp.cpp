#include "shell/services/StartUp.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Frame.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "shell/settings/PlayerPrefResizer.h"
#include "shell/settings/PreferenceWidgets.h"

// What every scene can rely on, whichever comes first: the stored settings and the template shell/Services.
namespace mt {
namespace {

RunState<bool> started{false};

std::vector<void (*)()>& steps() {
  static std::vector<void (*)()> all;  // filled before main
  return all;
}

// A run that only has scenes written in place, as in most tests, goes without.
bool playsRealScenes() { return !app::options().firstScene.empty() || scenes::exists(scenes::active()); }

void startUp() {
  if (*started || !playsRealScenes()) return;
  *started = true;
  audio::setVolume(preferences::getFloat(PlayerPrefSlider::volumeKey, 1));
  PlayerPrefResizer::LoadSizeScale();
  if (const Asset<Template> services = resources::find<Template>("shell/Services"))
    instantiate(services).keepAcrossScenes();
  for (void (*step)() : steps()) step();
}

const FrameHook beforeTheFirstScene(Phase::Input, startUp, 20);

}  // namespace

StartUpStep::StartUpStep(void (*run)()) { steps().push_back(run); }

}  // namespace mt
