/*
 * Pauses a scene by setting the time scale to 0 and remembering the earlier scale together with
 * the object that stays awake.
 */
#include "engine/core/ScenePause.h"

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"

namespace mt::scenePause {
namespace {

struct Pause {
  Ref<Object> awake;
  float earlierScale = 1;
};

RunState<Pause> pause;

}  // namespace

void begin(Object& awake) {
  // Ends a running pause first; otherwise its scale of 0 would be saved as the earlier one.
  end();
  *pause = {awake, time::scale()};
  time::setScale(0);
}

void end() {
  if (pause->awake) time::setScale(pause->earlierScale);
  pause->awake = nullptr;
}

bool holds(const Component& component) {
  const Object* awake = pause->awake;
  return awake && !component.transform().isUnder(awake->transform()) &&
         !component.object().keptAcrossScenes() && !dynamic_cast<const Exempt*>(&component);
}

}  // namespace mt::scenePause
