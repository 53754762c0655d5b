/*
 * Reads and writes sound files through libsndfile and does the arithmetic on the samples in
 * between. Lengths in seconds become sample counts through samplesIn, which rounds to whole frames
 * and so keeps the channels in step. normalise builds on loudness, peak and scale, and
 * trimSilentEnd finishes with fadeOut.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <sndfile.hh>
#include <stdexcept>

namespace mt::cook {

Wave Wave::read(const std::filesystem::path& file) {
  SndfileHandle in(file.c_str());
  if (in.error()) throw std::runtime_error(in.strError());
  Wave wave{std::vector<float>(in.frames() * in.channels()), in.samplerate(), in.channels()};
  in.read(wave.samples.data(), std::ssize(wave.samples));
  return wave;
}

void Wave::write(const std::filesystem::path& file) const {
  const int format =
      file.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SndfileHandle out(file.c_str(), SFM_WRITE, format, channels, rate);
  constexpr sf_count_t block = 8192;  // the Vorbis encoder puts what it is given on the stack
  for (sf_count_t start = 0; start < std::ssize(samples); start += block) {
    const sf_count_t count = std::min(block, std::ssize(samples) - start);
    if (out.write(&samples[start], count) != count) throw std::runtime_error(out.strError());
  }
}

float Wave::peak() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Wave::loudness(double seconds) const {
  const size_t window = samplesIn(seconds);
  // A running sum of squares: each sample enters when it is reached and leaves one window later,
  // so a single pass finds the loudest stretch. A sound shorter than the window is still divided
  // by the whole window, and so counts as quieter.
  double energy = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return float(std::sqrt(most / double(window)));
}

void Wave::scale(float gain) {
  for (float& sample : samples) sample *= gain;
}

void Wave::add(const Wave& other, double atSeconds, float gain) {
  const size_t start = samplesIn(atSeconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

void Wave::fadeOut(double seconds) {
  const size_t count = std::min(samplesIn(seconds), samples.size());
  for (size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= float(i) / float(count);
}

void Wave::trimSilentEnd() {
  const float floor = peak() * 0.004f;  // 48 dB down
  const auto last =
      std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
  samples.resize((samples.rend() - last) / channels * channels);
  fadeOut(0.005);
}

void Wave::foldTail(double seconds) {
  const size_t length = samplesIn(seconds);
  // The length is a divisor here, so it must come to at least one frame. A long tail wraps more
  // than once: with a length of 4, samples 5 and 9 both land on 1.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Wave::normalise(float targetLoudness, float ceiling) {
  constexpr double earSeconds = 0.1;  // about how long the ear sums over
  const float now = loudness(earSeconds);
  if (!(now > 1e-6f)) throw std::runtime_error("the result is silent");
  // The smaller gain wins. A loudness of 0.09 and a peak of 0.5, with a target of 0.18 and a
  // ceiling of 0.55, give min(2, 1.1), so the sound stays short of its target.
  scale(std::min(targetLoudness / now, ceiling / peak()));
}

float Contour::at(float fraction) const {
  // Needs at least one point. With points 2, 0 and -2, a fraction of 0.75 gives position 1.5,
  // halfway from 0 to -2, so -1. At fraction 1 the index is already the last, hence the min below.
  const float position = std::clamp(fraction, 0.f, 1.f) * float(points.size() - 1);
  const size_t index = size_t(position);
  return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - float(index));
}

float Noise::next() {
  // An xorshift generator: a state of 0 would stay 0 for ever, so it has to start from something
  // else.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(int32_t(state_)) * 0x1p-31f;
}

float ratioOfSemitones(float semitones) { return std::exp2(semitones / 12); }

}  // namespace mt::cook
