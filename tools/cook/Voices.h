#pragma once

#include "Plan.h"

namespace mt::cook {

// Plans the barks of content/audio/voices.yaml: every take of a mood, in each voice that uses it.
void planVoices(Plan& plan);

}  // namespace mt::cook
