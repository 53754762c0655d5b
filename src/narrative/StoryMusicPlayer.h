#pragma once

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Resources.h"

namespace mt {

struct AudioClip;
class AudioSource;

// Plays the one piece of music, on through scene changes, while the "Music" preference is on (above 0).
class StoryMusicPlayer : public Component {
 public:
  static void describe(Type<StoryMusicPlayer>& type);
  // Made on first use.
  static StoryMusicPlayer& get();
  static bool musicAllowed();

  // The clip that is playing goes on undisturbed; another fades out over `fadeDuration` first.
  void PlayMusic(Asset<AudioClip> musicClip, bool loop, float fadeDuration, float atTime);
  void StopMusic();
  void FadeOut(float duration);  // and then stops
  void PlaySound(const Asset<AudioClip>& clip, float volume);

  // What was last asked for, heard or not.
  const Asset<AudioClip>& clip() const { return cue_.clip; }

 private:
  struct Cue {
    Asset<AudioClip> clip;
    bool loop = true;
    float atTime = 0;  // seconds
  };

  void onCreate() override;
  void onUpdate() override;
  void startCue();

  Ref<AudioSource> source_;
  Cue cue_;
  Tween fade_;
  bool allowed_ = true;
};

}  // namespace mt
