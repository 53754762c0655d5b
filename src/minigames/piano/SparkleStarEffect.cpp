/*
 * Plays the sparkle particles when the space bar goes down, whatever the rest of the piano game is
 * doing.
 */
#include "minigames/piano/SparkleStarEffect.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"

namespace mt {

REGISTER_COMPONENT(SparkleStarEffect);

void SparkleStarEffect::describe(Type<SparkleStarEffect>& type) {
  type.field("sparkle", &SparkleStarEffect::sparkle, required);
}

void SparkleStarEffect::onUpdate() {
  if (input::keyDown("Space")) sparkle->play();
}

}  // namespace mt
