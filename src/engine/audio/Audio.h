#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

// The listener, and sounds that need no AudioSource. Sound runs in real time, whatever the time scale.
namespace mt::audio {

// Plays to its end, through scene changes and while the listener is paused. A null clip is ignored.
void play(const Asset<AudioClip>& clip, float volume = 1, float pitch = 1);
void play(std::string_view clipName, float volume = 1, float pitch = 1);  // throws Error for an unknown name

// The listener's volume, from 0 to 1. It lasts through scene changes.
float volume();
void setVolume(float volume);

// Multiplies the volume; back at 1 when the scene is left.
float fade();
void setFade(float fade);

// Holds every AudioSource where it is; ends when the scene is left.
bool paused();
void setPaused(bool paused);

// The names of the clips that are playing, the oldest first.
std::vector<std::string> playing();

// The mix as the speakers would get it.
struct Recording {
  static constexpr int rate = 44100;  // frames a second

  float peak() const;
  float loudness() const;                        // root mean square
  void writeWav(const std::string& path) const;  // throws Error

  std::vector<float> samples;  // left and right in turn
};

// For headless runs, which mix nothing until asked: each frame from here on adds its length of sound.
void startRecording();
Recording stopRecording();

}  // namespace mt::audio
