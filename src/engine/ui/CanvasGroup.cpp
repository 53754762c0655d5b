/*
 * Registers the group's fields by name; fading and pointer blocking come from its opacity and
 * admits.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/Engine.h"

namespace mt {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::describe(Type<CanvasGroup>& type) {
  type.field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("takesPointer", &CanvasGroup::takesPointer);
}

}  // namespace mt
