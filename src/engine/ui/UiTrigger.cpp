/*
 * Lists the callbacks under the names by which scenes wire them; each handler in the class calls
 * its own callback straight away, without any state or condition between.
 */
#include "engine/ui/UiTrigger.h"

#include "engine/Engine.h"

namespace mt {

REGISTER_COMPONENT(UiTrigger);

void UiTrigger::describe(Type<UiTrigger>& type) {
  type.field("enter", &UiTrigger::enter)
      .field("exit", &UiTrigger::exit)
      .field("down", &UiTrigger::down)
      .field("up", &UiTrigger::up)
      .field("click", &UiTrigger::click)
      .field("select", &UiTrigger::select)
      .field("deselect", &UiTrigger::deselect)
      .field("submit", &UiTrigger::submit)
      .field("cancel", &UiTrigger::cancel);
}

}  // namespace mt
