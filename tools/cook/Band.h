#pragma once

#include "Plan.h"
#include "Wave.h"

namespace mt::cook {

// A tune as the soundfont plays it.
struct Performance {
  Wave wave;           // stereo, with the last notes ringing on
  double seconds = 0;  // the written length
};

// Plays ABC notation, keeping its files in `scratch`. `source` is where the text starts.
Performance perform(const std::string& abc, const Where& source, const fs::path& scratch);

}  // namespace mt::cook
