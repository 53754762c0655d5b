/*
 * Ends an object's life by timer: onStart asks for Destruct by the name that describe registers.
 */
#include "shell/kit/TimedDestroy.h"

#include "engine/Engine.h"

namespace mt {

REGISTER_COMPONENT(TimedDestroy);

void TimedDestroy::describe(Type<TimedDestroy>& type) {
  type.field("delay", &TimedDestroy::delay).method("Destruct", &TimedDestroy::Destruct);
}

void TimedDestroy::Destruct() { object().destroy(); }

}  // namespace mt
