#pragma once

#include "Plan.h"

namespace mt::cook {

// Plans a clip for each recipe in content/audio/SFX. docs/assets.md describes the recipes.
void planEffects(Plan& plan);

}  // namespace mt::cook
