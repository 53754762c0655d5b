/*
 * Sets one-off effects going and times their removal by the length of what they play.
 */
#include "tilegames/drosk/Effects.h"

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "shell/kit/TimedDestroy.h"

namespace mt {

REGISTER_COMPONENT(FloatingText);

void PlayFX(const Asset<Template>& effect, Vec3 position) {
  if (!effect) return;
  const Object& copy = instantiate(effect, position, Quat());
  // The upper end of the lifetime range is used, so that the longest-lived particles can finish.
  copy.get<TimedDestroy>()->delay = copy.get<ParticleSystem>()->lifetime.y;
}

void FloatingText::onStart() { object().destroyAfter(object().get<Animator>()->stateLength()); }

}  // namespace mt
