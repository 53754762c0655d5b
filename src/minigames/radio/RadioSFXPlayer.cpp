/*
 * Ties the clip lists and their one shared source to scene data, and plays a clip picked at random
 * from the list it is given; no earlier pick is remembered here, so a clip may repeat.
 */
#include "minigames/radio/RadioSFXPlayer.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace mt {

REGISTER_COMPONENT(RadioSFXPlayer);

void RadioSFXPlayer::describe(Type<RadioSFXPlayer>& type) {
  type.field("sfxSource", &RadioSFXPlayer::sfxSource, required)
      .field("coinScrewSound", &RadioSFXPlayer::coinScrewSound, required)
      .field("wireSounds", &RadioSFXPlayer::wireSounds, required)
      .field("duckSounds", &RadioSFXPlayer::duckSounds, required)
      .field("chargerSounds", &RadioSFXPlayer::chargerSounds, required);
}

void RadioSFXPlayer::playOneOf(const Clips& clips) { sfxSource->playOneShot(random::pick(clips)); }

}  // namespace mt
