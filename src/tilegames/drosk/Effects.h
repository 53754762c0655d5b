#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

namespace mt {

// Starts a copy of a particle effect, whose TimedDestroy waits for its last particle. A null one is skipped.
void PlayFX(const Asset<Template>& effect, Vec3 position);

// A score label that lasts for one play of its animation.
class FloatingText : public Component {
 private:
  void onStart() override;
};

}  // namespace mt
