#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class StoryMusicPlayer;
struct AudioClip;

// Starts a scene's music.
class BrackleMusicPlayer : public Component {
 public:
  static void describe(Type<BrackleMusicPlayer>& type);

  Asset<AudioClip> musicClip;
  float fadeDuration = 1;  // seconds for the music before it to fade out
  bool loop = true;
  bool stopCurrentMusicBeforeStart = false;
  bool stopCurrentMusicOnDestroy = false;

 private:
  void onStart() override;
  void onDestroy() override;

  Ref<StoryMusicPlayer> player_;
};

// Plays a sound once when the scene starts.
class BracklePlaySoundOnAwake : public Component {
 public:
  static void describe(Type<BracklePlaySoundOnAwake>& type);

  Asset<AudioClip> clip;

 private:
  void onStart() override;
};

}  // namespace mt
