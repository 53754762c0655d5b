#pragma once

#include "Plan.h"

namespace mt::cook {

// Plans a clip for each tune in content/audio/Music.
void planMusic(Plan& plan);

}  // namespace mt::cook
