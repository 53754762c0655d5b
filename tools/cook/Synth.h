#pragma once

#include <array>

#include "Wave.h"

namespace mt::cook {

enum class Source { Sine, Triangle, Square, Saw, Pluck, Bell, Wood, Noise, Crackle };

// One synthesised sound. Frequencies are in Hz, times in seconds.
struct Tone {
  Source source = Source::Sine;
  Contour pitch;  // for noise and crackle, the middle of the band
  float time = 0.2f;
  float attack = 0.003f, hold = 0;  // then it dies away until `time`
  float q = 1;                      // how narrow a band of noise is
  Contour lowpass;                  // empty for none
  std::array<float, 2> vibrato{};   // rate, semitones
  std::array<float, 2> tremolo{};   // rate, depth from 0 to 1
};

// Its peak is 1.
Wave synthesise(const Tone& tone, float semitones, Noise& noise);

// Adds the echoes of a small room.
void reverberate(Wave& wave, float amount);

}  // namespace mt::cook
