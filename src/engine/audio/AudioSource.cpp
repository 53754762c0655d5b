/*
 * Starts, holds and ends sounds by setting flags on Playback records that the Mixer owns and acts
 * on in its next update. The clip's own playback is followed through a weak pointer, so one that
 * the mixer has erased reads as none. One-shots are reached only by asking the mixer for this
 * source's playbacks.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"

namespace mt {

REGISTER_COMPONENT(AudioSource);

void AudioSource::describe(Type<AudioSource>& type) {
  type.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("mute", &AudioSource::mute)
      .field("playOnStart", &AudioSource::playOnStart)
      .field("heardFrom", &AudioSource::heardFrom)
      .field("fullVolumeDistance", &AudioSource::fullVolumeDistance)
      .property("time", &AudioSource::time, &AudioSource::setTime)
      .property("isPlaying", &AudioSource::isPlaying)
      .method("play", &AudioSource::play)
      .method("playOneShot", &AudioSource::playOneShotAtFullVolume)
      .method("stop", &AudioSource::stop)
      .method("pause", &AudioSource::pause)
      .method("resume", &AudioSource::resume);
}

void AudioSource::play() {
  if (Playback* playback = current()) {
    if (playback->paused && playback->clip == clip) return resume();
    // Only a mark: the mixer fades the old channel out and erases the record in its next update.
    playback->ended = true;
  }
  // Not running(): a neighbour may ask from its onCreate, before this one has been enabled.
  if (!clip || !enabled() || !object().active()) return;
  // The start time is used up here, so the play after this one begins at 0. A start of 12 seconds
  // in a clip of 10 becomes 10.
  const float from = std::min(std::exchange(startTime_, 0), clip->length);
  current_ = Mixer::get().start({.clip = clip, .source = this, .time = from});
}

void AudioSource::playOneShot(const Asset<AudioClip>& sound, float volumeScale) {
  if (!sound || !enabled() || !object().active()) return;
  // The returned pointer is dropped, so time and setTime do not concern one-shots.
  Mixer::get().start({.clip = sound, .source = this, .volume = volumeScale, .oneShot = true});
}

void AudioSource::stop() {
  for (Playback* playback : Mixer::get().playbacksOf(*this)) playback->ended = true;
  startTime_ = 0;
}

void AudioSource::pause() {
  for (Playback* playback : Mixer::get().playbacksOf(*this)) playback->paused = true;
}

void AudioSource::resume() {
  for (Playback* playback : Mixer::get().playbacksOf(*this)) playback->paused = false;
}

bool AudioSource::isPlaying() const {
  // all_of is true for an empty list, so a source without playbacks counts as not playing.
  return !std::ranges::all_of(Mixer::get().playbacksOf(*this), &Playback::paused);
}

float AudioSource::time() const { return current() ? float(current()->time) : startTime_; }

void AudioSource::setTime(float seconds) {
  if (Playback* playback = current()) {
    playback->time = std::clamp(seconds, 0.f, playback->clip->length);
    // The channel has blocks from the old position queued; this has the mixer replace it with one
    // that starts at the new time.
    playback->moved = true;
  } else {
    // There is no upper limit yet, because the clip may change before play cuts the time to its
    // length.
    startTime_ = std::max(seconds, 0.f);
  }
}

void AudioSource::onEnable() {
  // A neighbour may have called play before this source was enabled, and that sound is not started
  // over.
  if (playOnStart && !current()) play();
}

void AudioSource::onDisable() { stop(); }

Playback* AudioSource::current() const {
  Playback* playback = current_.lock().get();  // the mixer owns it
  return playback && !playback->ended ? playback : nullptr;
}

}  // namespace mt
