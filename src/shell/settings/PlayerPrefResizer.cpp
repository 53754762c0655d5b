/*
 * Keeps the text size as one stored preference and has resizers follow it. SetSizeScale stores the
 * scale and raises OnPrefChanged; enabled resizers hear that event and those of the options
 * widgets, and refresh. Refreshing settles the stored value first and then calls the subclass's
 * UpdateSize, which reads it back through forScale.
 */
#include "shell/settings/PlayerPrefResizer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "shell/settings/PreferenceWidgets.h"

namespace mt {
namespace {

using SizeScale = PlayerPrefResizer::SizeScale;

constexpr float assumedDpi = 96;
constexpr float smallScreenHeight = 4;  // inches

// Anything else than the four known values is damage, and counts as the normal size.
SizeScale storedScale() {
  // Truncation makes 1.7 count as LARGE. The range is tested before the cast, as converting a
  // float that does not fit an int is undefined.
  const float stored = std::trunc(preferences::getFloat(PlayerPrefResizer::prefKey, float(SizeScale::EMPTY)));
  return stored >= float(SizeScale::EMPTY) && stored <= float(SizeScale::XTRA) ? SizeScale(int(stored))
                                                                               : SizeScale::MEDIUM;
}

void SetSizeByScreen() {
  // A height of 1080 at 440 dpi is about 2.5 inches and gives LARGE; at the assumed 96 it is 11.25
  // and gives MEDIUM.
  const float inches = float(screen::height()) / (screen::dpi() > 0 ? screen::dpi() : assumedDpi);
  log::info("Found screen height in inches is: {}", inches);
  PlayerPrefResizer::SetSizeScale(inches < smallScreenHeight ? SizeScale::LARGE : SizeScale::MEDIUM);
}

}  // namespace

EnumNames namesOf(SizeScale) {
  using enum PlayerPrefResizer::SizeScale;
  return {{"EMPTY", EMPTY}, {"MEDIUM", MEDIUM}, {"LARGE", LARGE}, {"XTRA", XTRA}};
}

SizeScale PlayerPrefResizer::sizeScaleUniversal() { return std::max(storedScale(), SizeScale::MEDIUM); }

void PlayerPrefResizer::SetSizeScale(SizeScale scale) {
  // Stored before the event, because listeners read the preference and not an argument.
  preferences::setFloat(prefKey, float(scale));
  CallOnPrefChanged();
}

void PlayerPrefResizer::CallOnPrefChanged() {
  if (!OnPrefChanged.hasSubscribers()) return;
  OnPrefChanged.raise(nullptr);
  ui::layOutNow();
}

void PlayerPrefResizer::LoadSizeScale() {
  const SizeScale scale = storedScale();
  if (scale == SizeScale::EMPTY) {
    log::info("Could not find a preset screen size. Assess screen height!");
    return SetSizeByScreen();
  }
  // A fraction or a damaged value is stored as the scale it counts as, so the options show what is in force.
  if (preferences::getFloat(prefKey) != float(scale)) preferences::setFloat(prefKey, float(scale));
}

void PlayerPrefResizer::onEnable() {
  listeners_.push_back(OnPrefChanged.subscribe([this](PlayerPrefResizer* source) {
    if (source != this) refresh();
  }));
  listeners_.push_back(
      PlayerPrefSlider::OnPlayerPrefChanged.subscribe(this, &PlayerPrefResizer::PrefChangedListener));
  listeners_.push_back(
      PlayerPrefsToggle::OnPlayerPrefChanged.subscribe(this, &PlayerPrefResizer::PrefChangedListener));
  // Catches up with changes made while the component was disabled and not listening.
  refresh();
}

void PlayerPrefResizer::PrefChangedListener(const std::string& key) {
  if (key == prefKey) refresh();
}

void PlayerPrefResizer::refresh() {
  // On a first run this may raise OnPrefChanged; the scale is stored by then, so listeners that
  // refresh do not choose again.
  LoadSizeScale();
  guarded([this] { UpdateSize(); });
}

}  // namespace mt
