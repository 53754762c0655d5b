/*
 * Parses short written utterances and speaks them by sending a buzz and a breath noise through
 * resonances shaped like a mouth. For each sample, `speak` blends the shape of neighbouring
 * sounds, steps `Folds` for the buzz, filters both sources and mixes them by the shape's levels.
 * The helpers look up sounds without checking them, so utterances must meet the rules that
 * `parseUtterance` enforces. The generators and filters live through the whole utterance, which
 * lets syllables run on from one another.
 */
#include "Throat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace mt::cook {
namespace {

constexpr int rate = 22050;
constexpr int oversampling = 8;  // of the buzz, whose sharp edge would alias

// The mouth's shape for one sound.
struct Shape {
  std::array<float, 3> formants;  // Hz, for a throat of size 1
  float voice = 1, air = 0;       // how loud the buzz and the breath are
  float nasal = 0;
};

constexpr std::pair<char, Shape> shapes[] = {
    {'a', {{730, 1150, 2500}}},
    {'e', {{540, 1780, 2480}}},
    {'i', {{310, 2150, 2900}, 0.8f}},
    {'o', {{490, 830, 2450}}},
    {'u', {{330, 800, 2300}, 0.8f}},
    {'y', {{600, 1220, 2450}}},  // as in "huh"
    {'r', {{460, 1250, 1650}, 0.9f}},
    {'w', {{290, 620, 2200}, 0.5f}},
    {'m', {{260, 1050, 2250}, 0.6f, 0, 1}},
    {'n', {{270, 1550, 2600}, 0.6f, 0, 1}},
    {'h', {{520, 1400, 2450}, 0, 0.3f}},
};

// Null marks an unknown sound; `parseUtterance` uses that as its test.
const Shape* findShape(char sound) {
  const auto found = std::ranges::find(shapes, sound, &std::pair<char, Shape>::first);
  return found == std::end(shapes) ? nullptr : &found->second;
}

// An "h" is breath through the mouth of the sound beside it.
Shape shapeAt(const std::string& sounds, size_t index) {
  Shape shape = *findShape(sounds[index]);
  if (sounds[index] == 'h' && sounds.size() > 1) {
    // In "ha" the neighbour is the "a" after it; anywhere but at the start it is the sound before.
    const Shape& neighbour = *findShape(sounds[index == 0 ? 1 : index - 1]);
    shape.formants = neighbour.formants;
    shape.nasal = neighbour.nasal;
  }
  return shape;
}

// Each sound has an equal share of the syllable, and glides into the next; an opening "h" is brief.
Shape shapeDuring(const Syllable& syllable, float fraction) {
  const std::string& sounds = syllable.sounds;
  const float count = float(sounds.size());
  float position = fraction * count;
  if (sounds[0] == 'h' && count > 1) {
    // An opening "h" lasts 0.06 seconds, or 33% of a short syllable. In a "ha" of 0.3 seconds its
    // share is 0.2, and the "a" gets the other 0.8.
    const float share = std::min(0.06f / syllable.seconds, 0.33f);
    position = fraction < share ? fraction / share : 1 + (fraction - share) / (1 - share) * (count - 1);
    // Hurries the glide out of the "h": the next sound is fully formed after half the length of
    // the "h", not in the middle of its own share. In that "ha", fraction 0.3 gives 1.5 here
    // instead of 1.125.
    if (position > 1) position = std::max(position, std::min(1 + (fraction - share) / share, 1.5f));
  }
  // Taking off a half puts each sound's pure shape at the middle of its share. For "ai", positions
  // 0.5, 1 and 1.5 become 0, 0.5 and 1: "a", halfway, and "i". The clamp holds the first and last
  // shapes at the ends.
  position = std::clamp(position - 0.5f, 0.f, count - 1);
  const size_t index = size_t(position);
  // At the last sound both shapes are the same, which keeps the index in range.
  const Shape from = shapeAt(sounds, index), to = shapeAt(sounds, std::min(index + 1, sounds.size() - 1));
  const float linear = position - float(index), t = linear * linear * (3 - 2 * linear);
  Shape shape{{},
              std::lerp(from.voice, to.voice, t),
              std::lerp(from.air, to.air, t),
              std::lerp(from.nasal, to.nasal, t)};
  for (size_t i = 0; i < shape.formants.size(); ++i)
    shape.formants[i] = std::lerp(from.formants[i], to.formants[i], t);
  return shape;
}

// Five resonances in a row, and a leveller after them, so that loudness does not hang on the vowel.
class Mouth {
 public:
  float step(float in, const Shape& shape, float size, float widening) {
    // Only the lower three resonances follow the sound; dividing by `size` below lowers all five
    // for a bigger throat, so size 2 turns 730 Hz into 365.
    const float frequencies[] = {shape.formants[0], shape.formants[1], shape.formants[2], 3400, 4300};
    constexpr float bandwidths[] = {85, 110, 160, 260, 320};
    for (size_t i = 0; i < past_.size(); ++i) {
      // A fully nasal sound makes all but the first resonance four times as wide, which flattens
      // them.
      const float bandwidth = bandwidths[i] * widening * (i == 0 ? 1 : 1 + 3 * shape.nasal);
      const float radius = std::exp(-tau / 2 * bandwidth / rate);
      // Two-pole resonator: `radius` sets how long it rings and the cosine where. The factor 1 - b
      // - c in the next step gives it a gain of 1 at zero frequency.
      const float b = 2 * radius * std::cos(tau * frequencies[i] / size / rate), c = -radius * radius;
      in = (1 - b - c) * in + b * past_[i][0] + c * past_[i][1];
      // The newest output comes first, and `in` goes on into the next resonance.
      past_[i] = {in, past_[i][0]};
    }
    in -= 0.8f * past_.back()[1];            // the lips favour the highs
    constexpr float memory = 0.025f * rate;  // samples
    // A plain mean of the power for the first 551 samples or so, then a fading one. Without the
    // count, the start would be divided by a power still near zero and come out far too loud.
    power_ += (in * in - power_) / std::min(++heard_, memory);
    // The small term prevents a division by zero in silence.
    return in / std::sqrt(power_ + 1e-12f);
  }

 private:
  std::array<std::array<float, 2>, 5> past_{};
  float power_ = 0, heard_ = 0;
};

// The vocal folds. No two cycles are quite alike, and in a rough voice every other one is weaker.
class Folds {
 public:
  // Keeps a reference, so the timbre must outlive this object.
  explicit Folds(const Timbre& timbre) : timbre_(timbre) {}

  float step(float pitch) {
    float sum = 0;
    for (int i = 0; i < oversampling; ++i) {
      phase_ += pitch * jitter_ / (rate * oversampling);
      // Jitter and strength change only between cycles, where the pulse starts again from zero.
      if (phase_ >= 1) beginCycle();
      // The folds are open for 55% of a cycle, or 80% at a breath of 1, and silent for the rest.
      const float x = phase_ / (0.55f + 0.25f * timbre_.breath);
      // The slope of x² - x³: it rises to 1/3, falls to -1 and snaps back to 0. That snap gives
      // the buzz its highs, and the pulse adds up to zero, so it brings no constant offset.
      if (x < 1) sum += strength_ * (2 * x - 3 * x * x);
    }
    // The sum is not divided by the oversampling, since `Mouth` levels it anyway. More breath
    // smooths the buzz more.
    return softened_ = std::lerp(sum, softened_, 0.5f * timbre_.breath);
  }

 private:
  void beginCycle() {
    phase_ -= 1;
    odd_ = !odd_;
    jitter_ = 1 + noise_.next() * (0.008f + 0.04f * timbre_.gravel);
    // At a gravel of 1, odd cycles have about half the strength.
    strength_ = 1 + 0.05f * noise_.next() - (odd_ ? 0.5f * timbre_.gravel : 0);
  }

  const Timbre& timbre_;
  Noise noise_;
  float phase_ = 0, jitter_ = 1, strength_ = 1, softened_ = 0;
  bool odd_ = false;
};

float swell(float t, float seconds) {
  // Rises over 25 ms and falls over the last 45%: a syllable of 0.4 seconds starts to fade at
  // 0.22. Both ends reach zero, so joins do not click.
  const float rise = std::min(t / 0.025f, 1.f), fall = std::min((seconds - t) / (seconds * 0.45f), 1.f);
  return rise * std::sin(fall * tau / 4);
}

}  // namespace

std::vector<Syllable> parseUtterance(const std::string& text) {
  std::vector<Syllable> utterance;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, ',');) {
    Syllable& syllable = utterance.emplace_back();
    std::istringstream words(part);
    words >> syllable.sounds >> syllable.seconds;
    for (float semitones; words >> semitones;) syllable.semitones.points.push_back(semitones);
    // The pitch contour needs at least one point, except in a rest, "_".
    const bool voiced = std::ranges::all_of(syllable.sounds, findShape) && !syllable.semitones.points.empty();
    // The loop above ends at the first thing that is not a number; unless that was the end of the
    // text, something unreadable is left over.
    if (!words.eof() || syllable.seconds <= 0 || syllable.seconds > 5 ||
        !(voiced || syllable.sounds == "_")) {
      throw std::invalid_argument("'" + part + "' is not sounds (of aeiouyrwmnh), seconds and semitones");
    }
  }
  return utterance;
}

Wave speak(const std::vector<Syllable>& utterance, const Timbre& timbre) {
  constexpr float quaverRate = 5.8f;  // Hz
  Wave wave{.rate = rate};
  Folds folds(timbre);
  // Each source needs its own resonances and leveller, or the loudness of one would disturb the
  // other.
  Mouth buzzing, breathing;
  Noise noise;
  float air = 0;
  for (const Syllable& syllable : utterance) {
    const float seconds = syllable.seconds / timbre.pace;
    const size_t start = wave.samples.size(), count = wave.samplesIn(seconds);
    wave.samples.resize(start + count);
    // The samples added by the resize are already zero, so a rest needs no more work.
    if (syllable.sounds == "_") continue;
    for (size_t i = 0; i < count; ++i) {
      const float fraction = float(i) / float(count);
      const Shape shape = shapeDuring(syllable, fraction);
      // Counts from the start of the utterance, so the quaver does not begin again at each
      // syllable.
      const float quaver = timbre.quaver * std::sin(tau * quaverRate * float(start + i) / rate);
      const float semitones = syllable.semitones.at(fraction) * timbre.range + quaver;
      const float buzz =
          buzzing.step(folds.step(timbre.pitch * ratioOfSemitones(semitones)), shape, timbre.size, 1);
      air = std::lerp(noise.next(), air, 0.5f);
      const float breath = breathing.step(air, shape, timbre.size, 2.5f);
      // A breathy voice lets air through along with the buzz; a fully nasal sound cuts that leak
      // to 30%.
      const float leak = 0.3f * timbre.breath * shape.voice * (1 - 0.7f * shape.nasal);
      const float effort = ratioOfSemitones(semitones / 2);  // higher is louder
      wave.samples[start + i] =
          (buzz * shape.voice + breath * (shape.air + leak)) * effort * swell(fraction * seconds, seconds);
    }
  }
  return wave;
}

}  // namespace mt::cook
