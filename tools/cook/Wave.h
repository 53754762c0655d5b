#pragma once

#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

namespace mt::cook {

constexpr float tau = 2 * std::numbers::pi_v<float>;
constexpr int fullRate = 44100;  // frames a second

// Sound in memory, with its channels interleaved.
struct Wave {
  std::vector<float> samples;
  int rate = fullRate;
  int channels = 1;

  static Wave read(const std::filesystem::path& file);
  // Vorbis if the name ends in ".ogg", else 16-bit WAV.
  void write(const std::filesystem::path& file) const;

  size_t samplesIn(double seconds) const { return size_t(seconds * rate + 0.5) * channels; }
  float peak() const;
  // The root mean square of the loudest stretch of that length.
  float loudness(double seconds) const;

  void scale(float gain);
  // Mixes in a wave of the same format, growing if need be.
  void add(const Wave& other, double atSeconds, float gain);
  void fadeOut(double seconds);
  void trimSilentEnd();
  // Makes a loop of that length: what rings on past the end is heard at the start.
  void foldTail(double seconds);
  // Brings it to that loudness, or as near as the ceiling on its peak allows.
  void normalise(float targetLoudness, float ceiling);
};

// Values spread evenly over a sound's length, joined by straight lines.
struct Contour {
  std::vector<float> points;

  float at(float fraction) const;
};

// The same on every machine, which the standard distributions are not.
class Noise {
 public:
  // From -1 to 1.
  float next();

 private:
  uint32_t state_ = 0x9e3779b9;
};

float ratioOfSemitones(float semitones);

}  // namespace mt::cook
