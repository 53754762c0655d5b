/*
 * Offers plain functions over the one Mixer, which holds the sounds and the listener's state. It
 * also measures a finished recording and writes it to a WAV file.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sndfile.hh>

#include "engine/audio/Mixer.h"
#include "engine/core/Error.h"

namespace mt::audio {

void play(const Asset<AudioClip>& clip, float volume, float pitch) {
  // Leaving the source unset is what exempts the sound from the listener's pause: the mixer reads
  // the pause flags only for a playback that has a source.
  if (clip) Mixer::get().start({.clip = clip, .volume = volume, .pitch = pitch});
}

void play(std::string_view clipName, float volume, float pitch) {
  play(resources::load<AudioClip>(clipName), volume, pitch);
}

float volume() { return Mixer::get().listener.volume; }
void setVolume(float volume) { Mixer::get().listener.volume = std::clamp(volume, 0.f, 1.f); }

float fade() { return Mixer::get().listener.fade; }
void setFade(float fade) { Mixer::get().listener.fade = std::clamp(fade, 0.f, 1.f); }

bool paused() { return Mixer::get().listener.paused; }
void setPaused(bool paused) { Mixer::get().listener.paused = paused; }

std::vector<std::string> playing() { return Mixer::get().playing(); }

float Recording::peak() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Recording::loudness() const {
  // The 0.0 makes the sum a double, so that small samples still count late in a long recording.
  // Samples of 0.5 and -0.5 give an energy of 0.5, a mean of 0.25 and a loudness of 0.5.
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  return samples.empty() ? 0 : float(std::sqrt(energy / double(samples.size())));
}

void Recording::writeWav(const std::string& path) const {
  SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, rate);
  file.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);  // or a sample a hair over 1 would wrap round
  // This write counts single samples, not frames, so a complete one returns the size of the whole
  // vector.
  if (file.error() || file.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
    throw Error("cannot write {}: {}", path, file.strError());
  }
}

void startRecording() { Mixer::get().startRecording(); }
Recording stopRecording() { return Mixer::get().stopRecording(); }

}  // namespace mt::audio
