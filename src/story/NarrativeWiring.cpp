/*
 * Fills four hooks of narrativeSeams with functions from the shell and state code, as a side
 * effect of initialising a constant during static initialisation.
 */
#include "narrative/NarrativeSeams.h"
#include "shell/menus/ModalMenu.h"
#include "shell/screen/ScreenRescaler.h"
#include "state/Utils.h"
#include "state/menus/SaveMenuController.h"

namespace mt {
namespace {

[[maybe_unused]] const bool wired = [] {
  narrativeSeams.translate = Utils::LocalizationHelper;
  narrativeSeams.openModals = ModalMenu::openCount;
  narrativeSeams.saveMenuOpen = SaveMenuController::anyOpen;
  narrativeSeams.fadeArea = ScreenRescaler::fadeArea;
  return true;
}();

}  // namespace
}  // namespace mt
