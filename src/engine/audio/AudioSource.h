#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace mt {

struct Playback;

// Plays one clip, and any number of one-shots over it. All of them stop when it is disabled.
class AudioSource : public Component {
 public:
  static void describe(Type<AudioSource>& type);

  // Starts `clip` afresh, or from where setTime put it; goes on with it if it was paused.
  void play();
  // Follows this source's volume, pitch, mute, pause and stop. A null clip is ignored.
  void playOneShot(const Asset<AudioClip>& sound, float volumeScale = 1);
  void stop();
  void pause();
  void resume();
  bool isPlaying() const;  // the clip or a one-shot; false while this source is paused

  float time() const;  // seconds into the clip
  void setTime(float seconds);

  Asset<AudioClip> clip;  // a change is heard at the next play
  float volume = 1;       // 0 to 1
  float pitch = 1;        // also the speed
  bool loop = false;
  bool mute = false;
  bool playOnStart = false;  // each time that it is enabled

  // When set (to the camera, usually), a mono sound comes from this object's side of it, and grows fainter
  // beyond `fullVolumeDistance`.
  Ref<Transform> heardFrom;
  float fullVolumeDistance = 10;

 private:
  void onEnable() override;
  void onDisable() override;
  void playOneShotAtFullVolume(const Asset<AudioClip>& sound) { playOneShot(sound); }
  Playback* current() const;

  std::weak_ptr<Playback> current_;
  float startTime_ = 0;
};

}  // namespace mt
