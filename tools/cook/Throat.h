#pragma once

#include <string>

#include "Wave.h"

namespace mt::cook {

// What makes one speaker sound unlike another.
struct Timbre {
  float pitch = 120;    // Hz, at rest
  float size = 1;       // of the throat: a larger one has lower formants
  float range = 1;      // scales every rise and fall
  float pace = 1;       // above 1 is quicker
  float breath = 0.1f;  // 0 to 1
  float gravel = 0;     // 0 to 1
  float quaver = 0.1f;  // semitones
};

// A run of sounds, gliding from each to the next, or "_" for a pause.
struct Syllable {
  std::string sounds;
  float seconds = 0;
  Contour semitones;  // from the speaker's pitch
};

// Reads "ha .12 5 3, _ .1, om .4 2 0 -2": sounds, seconds, then the pitch contour. Throws
// std::invalid_argument.
std::vector<Syllable> parseUtterance(const std::string& text);

// Formant synthesis: a buzz and a breath, through the resonances of the mouth.
Wave speak(const std::vector<Syllable>& utterance, const Timbre& timbre);

}  // namespace mt::cook
