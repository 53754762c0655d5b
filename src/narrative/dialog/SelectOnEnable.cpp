/*
 * Enabling sets the selection once, unless a modal or the save menu is open; after that each
 * update steps in only while nothing is selected.
 */
#include "narrative/dialog/SelectOnEnable.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "narrative/NarrativeSeams.h"

namespace mt {

REGISTER_COMPONENT(SelectOnEnable);

void SelectOnEnable::describe(Type<SelectOnEnable>& type) {
  type.field("ConsoleSelectable", &SelectOnEnable::ConsoleSelectable);
}

void SelectOnEnable::onEnable() {
  if (narrativeSeams.openModals() > 0 || narrativeSeams.saveMenuOpen()) return;
  (input::usingKeys() && ConsoleSelectable ? ConsoleSelectable : object().get<Selectable>())->select();
}

void SelectOnEnable::onUpdate() {
  if (ui::selected()) return;
  for (const char* action : {"Horizontal", "Vertical"}) {
    if (!input::buttonDown(action) && !input::negativeButtonDown(action)) continue;
    // The press selects the neighbour below this control and not the control itself; with no such
    // neighbour nothing changes.
    if (Selectable* below = object().get<Selectable>()->findNeighbour(Direction::Down)) below->select();
  }
}

}  // namespace mt
