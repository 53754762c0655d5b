#pragma once

#include <future>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundDevice.h"

namespace mt {

class AudioSource;

// One playing of a clip. It runs its course whether or not there is a device to hear it on.
struct Playback {
  Asset<AudioClip> clip;
  std::optional<Ref<AudioSource>> source;
  double time = 0;              // seconds into the clip
  float volume = 1, pitch = 1;  // times the source's
  bool oneShot = false;
  bool paused = false;
  bool looping = false;  // as the channel was last told
  bool moved = false;    // `time` has been set
  bool ended = false;
  std::unique_ptr<SoundChannel> channel;
};

// Moves every playback on, once a frame, and keeps the device in step. For this folder only.
class Mixer {
 public:
  static Mixer& get();

  std::weak_ptr<Playback> start(Playback playback);
  std::vector<Playback*> playbacksOf(const AudioSource& source) const;
  std::vector<std::string> playing() const;

  void update(float realSeconds);
  void startRecording();
  audio::Recording stopRecording();

  struct Listener {
    float volume = 1, fade = 1;
    bool paused = false;
  } listener;

 private:
  // A channel that was cut short lingers at no volume, which the device ramps down to without a click.
  struct Fading {
    std::unique_ptr<SoundChannel> channel;
    float secondsLeft;
  };

  void openSpeakers();
  ChannelSettings settingsOf(const Playback& playback) const;
  void sound(Playback& playback);
  void advance(Playback& playback, float seconds) const;
  void release(Playback& playback);
  void record(float seconds);

  // Declared before the channels, which must go first.
  std::future<std::unique_ptr<SoundDevice>> opening_;
  std::unique_ptr<SoundDevice> device_;
  bool triedSpeakers_ = false;
  std::vector<std::shared_ptr<Playback>> playbacks_;
  std::vector<Fading> fading_;
  std::optional<audio::Recording> recording_;
  double recordedSeconds_ = 0;
};

}  // namespace mt
