#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

struct AudioClip;
class AudioSource;

// The sounds of the whittling game.
class WhittleSFX : public Component {
 public:
  static void describe(Type<WhittleSFX>& type);

  void playRandomWhittleSound();
  void playRandomWoodFall();
  void playYouMadeItSound();  // not again while it is still ringing

  Ref<AudioSource> whittleSource;
  std::vector<Asset<AudioClip>> whittleClips;
  std::vector<Asset<AudioClip>> woodFallingSounds;
  Ref<AudioSource> newWoodSound, knifeOpenSound, youDidItSound;

 private:
  bool youMadeItAvailable = true;
};

}  // namespace mt
