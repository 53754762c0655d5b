/*
 * Counts the windows open over a part of the hub and tells the derived class when none is left.
 * Both listeners update their state before they call windowToggled, so the hooks see the new
 * count.
 */
#include "hub/select/HubFocus.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "state/menus/SaveMenuController.h"

namespace mt {

void HubFocus::onEnable() {
  modalsOpen = 0;
  listeners_.push_back(ModalMenu::ModalToggled.subscribe(this, &HubFocus::ModalMenu_ModalToggled));
  listeners_.push_back(
      SaveMenuController::SaveMenuToggled.subscribe(this, &HubFocus::SaveMenuController_SaveMenuToggled));
}

void HubFocus::ModalMenu_ModalToggled(Component&, const ModalToggledArgs& e) {
  if (e.isSubmodal) return;
  // A modal that opened before this was enabled was never counted, so its closing would otherwise
  // take the count to -1.
  modalsOpen = std::max(modalsOpen + (e.Open ? 1 : -1), 0);
  windowToggled(e.Open);
}

void HubFocus::SaveMenuController_SaveMenuToggled(Component&, const ModalToggledArgs& e) {
  saveMenuOpen = e.Open;
  windowToggled(e.Open);
}

void HubFocus::windowToggled(bool open) {
  onWindowToggled(open);
  if (modalsOpen == 0 && !saveMenuOpen) onWindowsClosed();
}

void HubFocus::selectForDevice(Selectable* forKeys, Selectable* forPointers) {
  // Only the chosen pointer is used; the other is not touched.
  if (input::lastActiveController() != ControllerType::None)
    (input::usingKeys() ? forKeys : forPointers)->select();
}

}  // namespace mt
