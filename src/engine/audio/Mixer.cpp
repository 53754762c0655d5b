/*
 * Keeps the list of sounds and moves it on once a frame, in the audio phase. Others add Playback
 * records or set flags on them; update then releases the channels of those that ended or moved,
 * brings the other channels in line with their settings, advances the clocks and erases what has
 * ended. The clocks run without a device too, so sounds still come to their end in silence.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/Frame.h"
#include "engine/scene/Application.h"

namespace mt {
namespace {

constexpr long mostChannels = 64;  // further sounds play unheard
constexpr float fadeSeconds = 0.06f;
constexpr double driftAllowed = 0.05;  // seconds; the device's clock moves in steps of nearly half this
constexpr float highestPitch = 4;

RunState<Mixer> mixer;

const FrameHook mixHook(Phase::Audio, [] { mixer->update(time::realDelta()); });
const FrameHook leaveHook(Phase::LeaveScene, [] { mixer->listener = {.volume = mixer->listener.volume}; });

}  // namespace

Mixer& Mixer::get() { return *mixer; }

std::weak_ptr<Playback> Mixer::start(Playback playback) {
  return playbacks_.emplace_back(std::make_shared<Playback>(std::move(playback)));
}

std::vector<Playback*> Mixer::playbacksOf(const AudioSource& source) const {
  std::vector<Playback*> found;
  for (const auto& playback : playbacks_) {
    // Ended playbacks stay in the list until the next update, so they have to be left out here.
    if (!playback->ended && playback->source && playback->source->get() == &source)
      found.push_back(playback.get());
  }
  return found;
}

std::vector<std::string> Mixer::playing() const {
  std::vector<std::string> names;
  for (const auto& playback : playbacks_) {
    if (!playback->ended && !settingsOf(*playback).paused) names.push_back(playback->clip->name);
  }
  return names;
}

void Mixer::update(float realSeconds) {
  if (!app::options().headless) openSpeakers();
  for (const auto& playback : playbacks_) {
    // An unset source means that the sound never had one, and it plays on; a source that is set
    // but gives null has gone, and takes its sounds with it.
    if (playback->source && !playback->source->get()) playback->ended = true;
    // A moved playback loses its channel here, and the next line can open another at the new time
    // in the same pass.
    if (playback->ended || std::exchange(playback->moved, false)) release(*playback);
    if (device_ && !playback->ended) sound(*playback);
  }
  // Comes after the channels have their settings and before the erasing below, so that the last
  // frame of an ending sound is still rendered.
  if (recording_) record(realSeconds);
  for (const auto& playback : playbacks_) advance(*playback, realSeconds);
  std::erase_if(playbacks_, [](const auto& playback) { return playback->ended; });
  for (Fading& fading : fading_) fading.secondsLeft -= realSeconds;
  std::erase_if(fading_, [](const Fading& fading) { return fading.secondsLeft < 0; });
}

// First called after the first picture, and never waits: a sound server can take seconds to answer.
void Mixer::openSpeakers() {
  if (!std::exchange(triedSpeakers_, true)) {
    if (!app::options().verbose) SoundDevice::hushDrivers();
    // The future is kept in a member, because the destructor of one from std::async would wait for
    // the thread.
    opening_ = std::async(std::launch::async, SoundDevice::openSpeakers);
  }
  if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Taking the result leaves the future invalid, so later calls return at the check above and the
  // speakers are tried only once.
  device_ = opening_.get();
  if (!device_) log::info("There is no sound card; playing in silence");
}

ChannelSettings Mixer::settingsOf(const Playback& playback) const {
  ChannelSettings settings{.gain = playback.volume, .pitch = playback.pitch};
  if (const AudioSource* source = playback.source ? playback.source->get() : nullptr) {
    // Read anew at each update, so a change of volume, mute or pitch reaches sounds that are
    // already playing.
    settings.gain *= source->mute ? 0 : source->volume;
    settings.pitch *= source->pitch;
    settings.loop = source->loop && !playback.oneShot;
    settings.paused = playback.paused || listener.paused;
    if (const Transform* ears = source->heardFrom) {
      const Vec3 offset = source->transform().position() - ears->position();
      // Measures the offset along the listener's own axes. The division makes 1 the distance at
      // which fading begins: 20 units ahead with a full volume distance of 10 gives a forward part
      // of 2. The lower limit keeps a distance of 0 from dividing by zero.
      const Vec3 seen(glm::dot(offset, ears->right()), glm::dot(offset, ears->up()),
                      glm::dot(offset, ears->forward()));
      settings.position = seen / std::max(source->fullVolumeDistance, 0.001f);
    }
  }
  // The source's gain is limited before the listener's is applied: a source at 2 under a listener
  // at 0.5 gives 0.5, not 1.
  settings.gain = std::clamp(settings.gain, 0.f, 1.f) * listener.volume * listener.fade;
  settings.pitch = std::clamp(settings.pitch, 0.f, highestPitch);
  return settings;
}

void Mixer::sound(Playback& playback) {
  const ChannelSettings settings = settingsOf(playback);
  // A loop that was switched off has its next round queued already.
  if (std::exchange(playback.looping, settings.loop) && !settings.loop) release(playback);
  if (!playback.channel) {
    const auto isHeard = [](const auto& other) { return other->channel != nullptr; };
    // Fading channels count too, as they still hold a source on the device. A sound turned away
    // here keeps its clock running and tries again at the next update.
    if (std::ranges::count_if(playbacks_, isHeard) + std::ssize(fading_) >= mostChannels) return;
    try {
      playback.channel = std::make_unique<SoundChannel>(*playback.clip, playback.time);
    } catch (const Error& error) {
      log::error("{}", error.what());
      // Ending it keeps the same error from being logged again each frame.
      playback.ended = true;
      return;
    }
  }
  playback.channel->update(settings);
}

// Frames keep the time, so that it is smooth and runs repeat; real speakers only correct it.
void Mixer::advance(Playback& playback, float seconds) const {
  const ChannelSettings settings = settingsOf(playback);
  if (settings.paused || playback.ended) return;
  const double length = playback.clip->length;
  playback.time += double(seconds) * settings.pitch;
  // In a loop of 10 seconds, 9.99 and a step of 0.02 give 0.01. The time stays below the length,
  // so the check below does not end a loop.
  if (settings.loop) playback.time = std::fmod(playback.time, length);
  // Without a channel there is nothing to compare with, and in a recording the frames themselves
  // set how much sound is mixed.
  if (!playback.channel || recording_) {
    playback.ended = playback.time >= length;
    return;
  }
  const double heard = playback.channel->time();
  // With 2.00 heard, a clock at 2.03 is left alone and one at 2.10 goes back to 2.00.
  if (std::abs(heard - playback.time) > driftAllowed) playback.time = heard;
  // The empty queue decides, not the clock, or the last moments of a clip could be cut off.
  playback.ended = playback.channel->drained();
}

void Mixer::release(Playback& playback) {
  if (!playback.channel) return;
  playback.channel->silence();
  // Moving the channel out leaves null behind, by which sound knows to open a new one if the
  // playback goes on.
  fading_.push_back({std::move(playback.channel), fadeSeconds});
}

void Mixer::startRecording() {
  if (!app::options().headless) throw Error("only a headless run can record its sound");
  // A headless run does not open the speakers, so a device that is already there is the loopback
  // of a recording under way.
  if (!device_) device_ = SoundDevice::openLoopback(audio::Recording::rate);
  recording_.emplace();
  recordedSeconds_ = 0;
}

audio::Recording Mixer::stopRecording() {
  if (!recording_) throw Error("no recording was started");
  // The playbacks lose their channels but stay in the list, and go on unheard by the frame clock.
  for (const auto& playback : playbacks_) playback->channel.reset();
  fading_.clear();
  device_.reset();
  return *std::exchange(recording_, std::nullopt);
}

void Mixer::record(float seconds) {
  std::vector<float>& samples = recording_->samples;
  const size_t before = samples.size();
  recordedSeconds_ += seconds;
  // The size comes from the running total, so that rounding does not add up. A step of 1/64 second
  // is 689.0625 frames of sound; 16 steps give 11025, where rounding each would give 11024.
  samples.resize(2 * std::lround(recordedSeconds_ * audio::Recording::rate));
  if (samples.size() > before) device_->render(std::span(samples).subspan(before));
}

}  // namespace mt
