/*
 * Plays the game's sounds: random cuts and wood falls as one-shots on a shared source, and the
 * success sound behind a flag that blocks repeats for three seconds.
 */
#include "minigames/whittling/WhittleSFX.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace mt {

REGISTER_COMPONENT(WhittleSFX);

void WhittleSFX::describe(Type<WhittleSFX>& type) {
  type.field("whittleSource", &WhittleSFX::whittleSource, required)
      .field("whittleClips", &WhittleSFX::whittleClips, required)
      .field("woodFallingSounds", &WhittleSFX::woodFallingSounds, required)
      .field("newWoodSound", &WhittleSFX::newWoodSound, required)
      .field("knifeOpenSound", &WhittleSFX::knifeOpenSound, required)
      .field("youDidItSound", &WhittleSFX::youDidItSound, required);
}

void WhittleSFX::playRandomWhittleSound() { whittleSource->playOneShot(random::pick(whittleClips)); }

void WhittleSFX::playRandomWoodFall() { whittleSource->playOneShot(random::pick(woodFallingSounds)); }

void WhittleSFX::playYouMadeItSound() {
  constexpr float ringingTime = 3;  // seconds
  // The exchange tests and closes the gate in one step. A call during the three seconds is
  // dropped, not queued, and does not lengthen them.
  if (!std::exchange(youMadeItAvailable, false)) return;
  youDidItSound->play();
  after(ringingTime, [this] { youMadeItAvailable = true; });
}

}  // namespace mt
