/*
 * Sends pointer clicks, submits and calls from code through click, which does nothing unless the
 * button is interactable; submitting must also pass isReachable.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/EngineSeams.h"

namespace mt {

REGISTER_COMPONENT(Button);

void Button::describe(Type<Button>& type) {
  type.inherit<Selectable>().field("onClick", &Button::onClick).method("Click", &Button::click);
}

void Button::click() {
  if (!isInteractable()) return;
  acknowledge(engineSeams.pressSound);
  onClick();
}

void Button::onSubmit() {
  if (isReachable()) click();
}

}  // namespace mt
