/*
 * Raises a window when no controller is left and gives the selection back once it closes. The
 * watcher and the checker merely file a request through the singleton, whose update opens the
 * menu.
 */
#include "shell/input/ControllerDisconnected.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "shell/menus/ModalMenu.h"
#include "state/menus/SaveMenuController.h"

namespace mt {
namespace {

constexpr int framesToFindControllers = 60;

}  // namespace

REGISTER_COMPONENT(ControllerDisconnected);
REGISTER_COMPONENT(ControllerLossWatcher);
REGISTER_COMPONENT(PS4ControllerChecker);

void ControllerDisconnected::describe(Type<ControllerDisconnected>& type) {
  type.field("Menu", &ControllerDisconnected::Menu, required);
}

void ControllerDisconnected::onUpdate() {
  // The request is consumed even while the window is open, so it does not reopen the window after
  // closing.
  const bool wanted = std::exchange(Activate, false);
  if (Menu->isOpen()) return;
  // This precedes the next opening, so that the control remembered there is the restored one.
  if (interrupted_) ui::select(std::exchange(interrupted_, nullptr));
  if (!wanted) return;
  interrupted_ = ui::selected();
  // Over another window it must be a sub-modal, or Cancel would close both.
  Menu->isSubmodal = ModalMenu::openCount() > 0;
  Menu->ToggleMenu();
}

void ControllerLossWatcher::onCreate() {
  keep(input::joystickDisconnected.subscribe([] {
    if (input::joystickCount() > 0 || input::lastActiveController() != ControllerType::Joystick) return;
    const Ref<SaveMenuController> pauseMenu = findFirst<SaveMenuController>();
    // ToggleSaveMenu is called only on a closed menu, since on an open one it would close it.
    if (pauseMenu && !pauseMenu->saveMenuActive && ModalMenu::openCount() == 0) pauseMenu->ToggleSaveMenu();
    ControllerDisconnected::Instance()->EnableMenu();
  }));
}

void PS4ControllerChecker::onCreate() { keepOnlyTheFirst(*this); }

void PS4ControllerChecker::onLateUpdate() {
  // The count runs from 0 through 60, so the first 61 late updates check nothing.
  if (_framesSinceStart <= framesToFindControllers) {
    ++_framesSinceStart;
  } else if (input::joystickCount() == 0) {
    ControllerDisconnected::Instance()->EnableMenu();
  }
}

}  // namespace mt
