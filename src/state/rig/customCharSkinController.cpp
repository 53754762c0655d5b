/*
 * Reads the current run's dad once, at the start, and colours a material from his shown skin tone.
 * A later change to the dad does not reach the material through this code.
 */
#include "state/rig/customCharSkinController.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "state/Run.h"
#include "state/records/Ririrod.h"

namespace mt {

REGISTER_COMPONENT(customCharSkinController);

void customCharSkinController::describe(Type<customCharSkinController>& type) {
  type.field("skinTone0", &customCharSkinController::skinTone0, required)
      .field("playerSkinTone", &customCharSkinController::playerSkinTone)
      .field("MultiplyColor", &customCharSkinController::MultiplyColor);
}

void customCharSkinController::onStart() {
  const Ririrod& dad = currentRun::dad();
  // shownSkinTone gives tan for the default dad, and a white MultiplyColor leaves the tone
  // unchanged.
  skinTone0->setColor(dad.shownSkinTone() * MultiplyColor);
}

}  // namespace mt
