#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace mt {

class AudioSource;
class Slider;
class Toggle;

// Binds the Slider on its object to a float preference.
class PlayerPrefSlider : public Component {
 public:
  static constexpr std::string_view volumeKey = "Volume";
  using PlayerPrefChanged = Event<const std::string&>;
  static inline PlayerPrefChanged OnPlayerPrefChanged;  // with the key, once it is stored

  static void describe(Type<PlayerPrefSlider>& type);
  void OnValueChanged();

  std::string pref{volumeKey};
  float defaultValue = 1;

 private:
  void onCreate() override;
  void onEnable() override;
  void applyVolume() const;

  Ref<Slider> slider;
};

// Binds the Toggle on its object to a preference of 0 or 1.
class PlayerPrefsToggle : public Component {
 public:
  using PlayerPrefChanged = Event<const std::string&>;
  static inline PlayerPrefChanged OnPlayerPrefChanged;  // with the key, once it is stored

  static void describe(Type<PlayerPrefsToggle>& type);
  void OnToggle();

  std::string pref;
  int defaultValue = 0;
  bool useFloat = false;

 private:
  void onCreate() override;
  void onEnable() override;

  Ref<Toggle> toggle;
};

// Pauses a source while a preference is off.
class AudioPlayerPrefListener : public Component {
 public:
  static void describe(Type<AudioPlayerPrefListener>& type);
  void SetAudioPlaying(const std::string& prefIn);

  std::string pref;
  int defaultPrefValue = 1;
  Ref<AudioSource> audioSource;

 private:
  void onCreate() override { pauseIfOff(); }
  void onStart() override { pauseIfOff(); }  // the source may have begun by itself since
  void onEnable() override;
  void onDisable() override { toggled_.reset(); }

  bool isOn() const;
  void pauseIfOff();

  Subscription toggled_;
};

}  // namespace mt
