/*
 * Gives each kind of bench noise its own call without arguments, so that callers need not know the
 * clip lists; every call hands its list to one private method and sounds through the same source.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

struct AudioClip;
class AudioSource;

// The noises of things on the bench being handled.
class RadioSFXPlayer : public Component {
 public:
  using Clips = std::vector<Asset<AudioClip>>;

  static void describe(Type<RadioSFXPlayer>& type);

  void playRandomCoinScrew() { playOneOf(coinScrewSound); }
  void playRandomWire() { playOneOf(wireSounds); }
  void playRandomDuck() { playOneOf(duckSounds); }
  void playRandomCharger() { playOneOf(chargerSounds); }

  Ref<AudioSource> sfxSource;
  Clips coinScrewSound, wireSounds, duckSounds, chargerSounds;

 private:
  void playOneOf(const Clips& clips);
};

}  // namespace mt
