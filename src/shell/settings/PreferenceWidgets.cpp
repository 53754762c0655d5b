/*
 * Ties a slider and a toggle to stored preferences, and lets an audio source follow a toggle. Each
 * widget copies the stored value into its control when enabled, writes the control's value back on
 * a change, and then raises its own static event with the key. The audio listener subscribes to
 * the toggle's event alone, so a slider's change does not reach it.
 */
#include "shell/settings/PreferenceWidgets.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "state/Utils.h"
#include "state/saving/PlayerPrefHelper.h"

namespace mt {

REGISTER_COMPONENT(PlayerPrefSlider);
REGISTER_COMPONENT(PlayerPrefsToggle);
REGISTER_COMPONENT(AudioPlayerPrefListener);

void PlayerPrefSlider::describe(Type<PlayerPrefSlider>& type) {
  type.field("pref", &PlayerPrefSlider::pref)
      .field("defaultValue", &PlayerPrefSlider::defaultValue)
      .method("OnValueChanged", &PlayerPrefSlider::OnValueChanged);
}

void PlayerPrefSlider::onCreate() { slider = object().get<Slider>(); }

void PlayerPrefSlider::onEnable() {
  slider->setValueQuietly(preferences::getFloat(pref, defaultValue));
  // The stored level takes effect as soon as the widget is enabled, before the player touches the
  // slider.
  applyVolume();
}

void PlayerPrefSlider::OnValueChanged() {
  preferences::setFloat(pref, slider->value());
  log::info("Set float {} to {}", pref, slider->value());
  // A drag would wait for the disk on every frame; the store writes it within a second.
  if (!input::mouseButton(input::leftMouse)) preferences::save();
  applyVolume();
  OnPlayerPrefChanged.raise(pref);
}

// The key decides: a slider for another preference stores its value but leaves the global volume
// alone.
void PlayerPrefSlider::applyVolume() const {
  if (pref == volumeKey) audio::setVolume(slider->value());
}

void PlayerPrefsToggle::describe(Type<PlayerPrefsToggle>& type) {
  type.field("pref", &PlayerPrefsToggle::pref, required)
      .field("defaultValue", &PlayerPrefsToggle::defaultValue)
      .field("useFloat", &PlayerPrefsToggle::useFloat)
      .method("OnToggle", &PlayerPrefsToggle::OnToggle);
}

void PlayerPrefsToggle::onCreate() { toggle = object().get<Toggle>(); }

void PlayerPrefsToggle::onEnable() {
  // useFloat must match the form in which the key is stored, as the two forms are read by
  // different calls. A float counts as on from 1 upwards, so 0.5 shows as off.
  toggle->setOnQuietly(useFloat ? preferences::getFloat(pref, float(defaultValue)) >= 1
                                : Utils::intToBool(preferences::getInt(pref, defaultValue)));
}

void PlayerPrefsToggle::OnToggle() {
  if (useFloat) {
    // The bool converts to 1.0 or 0.0, which onEnable's test against 1 reads back correctly.
    preferences::setFloat(pref, toggle->isOn());
  } else {
    preferences::setInt(pref, Utils::boolToInt(toggle->isOn()));
  }
  preferences::save();
  OnPlayerPrefChanged.raise(pref);
}

void AudioPlayerPrefListener::describe(Type<AudioPlayerPrefListener>& type) {
  type.field("pref", &AudioPlayerPrefListener::pref)
      .field("defaultPrefValue", &AudioPlayerPrefListener::defaultPrefValue)
      .field("audioSource", &AudioPlayerPrefListener::audioSource);
}

void AudioPlayerPrefListener::onEnable() {
  toggled_ =
      PlayerPrefsToggle::OnPlayerPrefChanged.subscribe(this, &AudioPlayerPrefListener::SetAudioPlaying);
}

void AudioPlayerPrefListener::SetAudioPlaying(const std::string& prefIn) {
  // All toggles share one static event, so the key tells whether this one matters. The new state
  // is read from the preferences, which works because the toggle stores before it raises.
  if (prefIn != pref || !audioSource) return;
  if (isOn()) {
    audioSource->play();
  } else {
    audioSource->pause();
  }
}

bool AudioPlayerPrefListener::isOn() const {
  return Utils::intToBool(PlayerPrefHelper::GetInt(pref, defaultPrefValue));
}

void AudioPlayerPrefListener::pauseIfOff() {
  // This can pause but never plays; an empty pref turns the check off.
  if (!pref.empty() && audioSource && !isOn()) audioSource->pause();
}

}  // namespace mt
