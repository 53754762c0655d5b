/*
 * Makes single tones sample by sample, and adds room echoes to finished waves. A tone starts
 * either as a sum of sines or as noise through a band filter, then passes an optional low-pass and
 * an envelope, and is scaled last. An empty list of partials is what selects the noise path.
 * Filters and phase carry over from sample to sample, so samples must be computed in order.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace mt::cook {
namespace {

// Partials above this are dropped, and filter frequencies are held down to it.
constexpr float highestPitch = 16000;

struct Partial {
  float ratio, gain;
  float damping;  // how much sooner than the whole tone it dies
};

// Keep ratios rising in these tables: `sumPartials` stops at the first partial that is too high.
constexpr Partial bellPartials[] = {
    {1, 1, 0}, {2.01f, 0.5f, 2}, {2.76f, 0.4f, 4}, {4.07f, 0.2f, 7}, {5.4f, 0.15f, 12}};
constexpr Partial woodPartials[] = {{1, 1, 0}, {2.3f, 0.5f, 6}, {3.9f, 0.4f, 12}, {6.1f, 0.2f, 24}};

// Pitched sources are sums of sines, which cannot alias.
std::vector<Partial> partialsOf(Source source) {
  if (source == Source::Bell) return {std::begin(bellPartials), std::end(bellPartials)};
  if (source == Source::Wood) return {std::begin(woodPartials), std::end(woodPartials)};
  constexpr int harmonics = 32;
  std::vector<Partial> partials;
  for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
    const float n = float(harmonic);
    const bool odd = harmonic % 2 == 1;
    if (source == Source::Sine && harmonic == 1) partials.push_back({1, 1, 0});
    // The signs alternate: harmonics 1, 3 and 5 get gains of 1, -1/9 and 1/25.
    if (source == Source::Triangle && odd) partials.push_back({n, (harmonic % 4 == 1 ? 1 : -1) / (n * n), 0});
    if ((source == Source::Square && odd) || source == Source::Saw) partials.push_back({n, 1 / n, 0});
    // Higher harmonics die sooner: damping is 0 for the first, 2.5 for the second and 5 for the
    // third.
    if (source == Source::Pluck) partials.push_back({n, std::sin(n * 0.6f) / n, (n - 1) * 2.5f});
  }
  // Noise and Crackle match nothing above and leave the list empty.
  return partials;
}

float sumPartials(std::span<const Partial> partials, double cycles, float pitch, float fraction) {
  float sum = 0;
  for (const Partial& partial : partials) {
    if (partial.ratio * pitch > highestPitch) break;
    // `cycles` must not be wrapped by the caller, or a partial with a ratio such as 2.76 would
    // jump. The whole turns are removed here, in double, before float would lose the fraction.
    const double phase = cycles * partial.ratio;
    sum += partial.gain * std::exp(-partial.damping * fraction) *
           std::sin(tau * float(phase - std::floor(phase)));
  }
  return sum;
}

// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
 public:
  struct Output {
    float low, band;
  };

  Output step(float in, float frequency, float q) {
    const float g = std::tan(tau / 2 * std::min(frequency, highestPitch) / fullRate);
    const float band = (first_ + g * (in - second_)) / (1 + g * (g + 1 / q));
    const float low = second_ + g * band;
    // Both states step by the trapezoidal rule, twice the new value minus the old, so they must be
    // updated after `band` and `low` are known.
    first_ = 2 * band - first_;
    second_ = 2 * low - second_;
    return {low, band};
  }

 private:
  float first_ = 0, second_ = 0;
};

float envelope(const Tone& tone, float t) {
  const float rise = std::min(t / tone.attack, 1.f);
  // Leaves at least the last 2% for the decay, which also keeps the divisor below above zero. With
  // a time of 0.2 and a hold of 0.3, the decay starts at 0.196.
  const float decayStart = std::min(tone.attack + tone.hold, tone.time * 0.98f);
  const float left = std::clamp((tone.time - t) / (tone.time - decayStart), 0.f, 1.f);
  const float wobble = tone.tremolo[1] * (1 - std::cos(tau * tone.tremolo[0] * t)) / 2;
  return rise * rise * (3 - 2 * rise) * left * left * left * (1 - wobble);
}

float crackle(Noise& noise) {
  constexpr float sparksPerSecond = 400;
  const bool spark = std::abs(noise.next()) < sparksPerSecond / fullRate;
  return spark ? noise.next() : 0;
}

}  // namespace

Wave synthesise(const Tone& tone, float semitones, Noise& noise) {
  Wave wave;
  wave.samples.resize(wave.samplesIn(tone.time));
  const std::vector<Partial> partials = partialsOf(tone.source);
  Filter band, lowpass;
  double cycles = 0;
  for (size_t i = 0; i < wave.samples.size(); ++i) {
    const float t = float(i) / fullRate, fraction = t / tone.time;
    const float bend = semitones + tone.vibrato[1] * std::sin(tau * tone.vibrato[0] * t);
    const float pitch = tone.pitch.at(fraction) * ratioOfSemitones(bend);
    // Adding up the pitch, rather than multiplying it by the time, keeps the phase continuous
    // while the pitch bends.
    cycles += pitch / fullRate;
    float sample =
        partials.empty()
            ? band.step(tone.source == Source::Noise ? noise.next() : crackle(noise), pitch, tone.q).band
            : sumPartials(partials, cycles, pitch, fraction);
    if (!tone.lowpass.points.empty()) sample = lowpass.step(sample, tone.lowpass.at(fraction), 0.8f).low;
    wave.samples[i] = sample * envelope(tone, t);
  }
  // A silent tone stays as it is, since there is no peak to divide by.
  if (const float peak = wave.peak(); peak > 0) wave.scale(1 / peak);
  return wave;
}

void reverberate(Wave& wave, float amount) {
  constexpr double combSeconds[] = {0.0253, 0.0297, 0.0371, 0.0411, 0.0437, 0.0531};
  constexpr float feedback = 0.74f, damping = 0.35f;
  constexpr double tailSeconds = 1;
  // Each comb hears this copy, not the echoes already added by the combs before it.
  const Wave dry = wave;
  for (double seconds : combSeconds) {
    const size_t delay = dry.samplesIn(seconds);
    Wave echoes{std::vector<float>(dry.samples.size() + dry.samplesIn(tailSeconds)), dry.rate};
    float dulled = 0;
    for (size_t i = delay; i < echoes.samples.size(); ++i) {
      const float in = i - delay < dry.samples.size() ? dry.samples[i - delay] : 0;
      // Each round trip comes back at most 0.74 times as loud, and duller, because the highs are
      // averaged away. The longest comb makes about 19 trips in the one-second tail, which leaves
      // roughly 0.003.
      dulled = std::lerp(in + feedback * echoes.samples[i - delay], dulled, damping);
      echoes.samples[i] = dulled;
    }
    wave.add(echoes, 0, amount / std::size(combSeconds));
  }
}

}  // namespace mt::cook
