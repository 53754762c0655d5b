/*
 * Opens and closes modal windows and hands the selection to the right control. ToggleMenu
 * announces the window, activates it and selects a control at the end of the frame. Closing by
 * ToggleMenu merely sets the animator's trigger, and the window counts as open until
 * DeactivateSelf runs. The windows share one static event, by which the others learn that a
 * sub-modal has opened, so that they ignore Cancel, or has closed, so that they can take the
 * selection back.
 */
#include "shell/menus/ModalMenu.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/ScenePause.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "state/Utils.h"
#include "state/menus/SavedGameUI.h"

namespace mt {

REGISTER_COMPONENT(ModalMenu);
REGISTER_COMPONENT(ToggleModal);

void ModalMenu::describe(Type<ModalMenu>& type) {
  type.field("anim", &ModalMenu::anim, required)
      .field("DefaultSelect", &ModalMenu::DefaultSelect)
      .field("ConsoleSelectable", &ModalMenu::ConsoleSelectable)
      .field("isSubmodal", &ModalMenu::isSubmodal)
      .property("open", &ModalMenu::isOpen)
      .method("ToggleMenu", &ModalMenu::ToggleMenu)
      .method("DeactivateSelf", &ModalMenu::DeactivateSelf);
}

std::vector<ModalMenu*> ModalMenu::awake() {
  std::vector<ModalMenu*> windows = findAll<ModalMenu>();
  std::erase_if(windows, [](const ModalMenu* window) { return scenePause::holds(*window); });
  return windows;
}

int ModalMenu::openCount() {
  return int(std::ranges::count_if(
      findAll<ModalMenu>(), [](const ModalMenu* menu) { return menu->isOpen() && !menu->isSubmodal; }));
}

bool ModalMenu::isOpen() const { return opened_ && object().active(); }

bool ModalMenu::isClosing() const { return isOpen() && (anim->getBool("Close") || anim->inState("Closing")); }

void ModalMenu::onCreate() {
  // A DefaultSelect that already has a link downwards was wired by hand or by an earlier call, and
  // keeps its links.
  if (DefaultSelect && ConsoleSelectable && DefaultSelect != ConsoleSelectable && !DefaultSelect->down)
    SetFirstButton(ConsoleSelectable);
}

void ModalMenu::onEnable() {
  modalToggled_ = ModalToggled.subscribe(this, &ModalMenu::OnModalToggled);
  // The delete prompt reports to the same handler, so it can hold back Cancel just as a sub-modal
  // window does.
  deletePromptToggled_ = SavedGameUI::DeletePromptToggled.subscribe(this, &ModalMenu::OnModalToggled);
}

void ModalMenu::onStart() {
  // ToggleMenu may have run before this, and a window that it opened must stay up.
  if (!opened_) object().setActive(false);
}

void ModalMenu::onDisable() {
  modalToggled_.reset();
  deletePromptToggled_.reset();
  subModalOpen = cancelHeld_ = false;
}

// The press must begin here too, or the one that opened this window or closed a sub-modal would count.
void ModalMenu::onUpdate() {
  // A window opened in frame 120 ignores a press in that frame and accepts one from 121 on.
  if (input::buttonDown("Cancel")) cancelHeld_ = !subModalOpen && time::frameCount() > openedFrame_;
  // The exchange comes before the test of subModalOpen, so each release clears the flag and no old
  // press is left to count after the sub-modal has gone.
  if (!input::buttonUp("Cancel") || !std::exchange(cancelHeld_, false) || subModalOpen) return;
  input::consume("Cancel");
  Cancel();
}

void ModalMenu::Cancel() {
  const Ref<Object> secondary = object().descendant("Secondary Button");
  // A secondary button that is absent, inactive or without a Button component falls through to the
  // plain close.
  if (Button* button = secondary && secondary->active() ? secondary->tryGet<Button>() : nullptr) {
    button->click();
  } else {
    anim->setTrigger("Close");
  }
}

void ModalMenu::ToggleMenu() {
  log::info("TOGGLE MENU CALLED");
  // Still true during the closing animation, so a toggle then asks for the close again and does
  // not reopen the window.
  if (isOpen()) {
    anim->setTrigger("Close");
    return;
  }
  RaiseMenuToggled(true);
  opened_ = true;
  openedFrame_ = time::frameCount();
  object().setActive(true);
  start(SelectDefaultSelectableEOF());
}

void ModalMenu::DeactivateSelf() {
  // Cleared before the event goes out, so a listener that asks isOpen or openCount already finds
  // this window closed.
  opened_ = false;
  RaiseMenuToggled(false);
  object().setActive(false);
}

void ModalMenu::SetFirstButton(Selectable* firstButton) {
  ConsoleSelectable = firstButton;
  // DefaultSelect is dereferenced here and so must be set; onCreate checks it before calling.
  for (const char* direction : {"up", "down", "left", "right"})
    Utils::ReNavButton(*DefaultSelect, firstButton, direction);
}

void ModalMenu::SelectDefaultSelectable() {
  if (ModalSelector* selector = object().tryGet<ModalSelector>()) {
    selector->SelectDefaultSelectable();
  } else {
    SelectDefaultSelectable(false);
  }
}

void ModalMenu::SelectDefaultSelectable(bool triggeredEOF) {
  if (!input::usingKeys() || !ConsoleSelectable) {
    if (DefaultSelect) DefaultSelect->select();
  } else if (ConsoleSelectable->running()) {
    ConsoleSelectable->select();
  } else if (!triggeredEOF) {
    start(SelectDefaultSelectableEOF());
  }
  log::info("modal menu selected default selectable");
}

Sequence ModalMenu::SelectDefaultSelectableEOF() {
  co_await endOfFrame();
  ui::layOutNow();
  SelectDefaultSelectable(true);
}

void ModalMenu::RaiseMenuToggled(bool open) {
  guarded([&] { ModalToggled.raise(*this, {name(), open, isSubmodal}); });
}

void ModalMenu::OnModalToggled(Component& sender, const ModalToggledArgs& args) {
  if (&sender == this) return;
  // An event from another window overwrites the flag whatever it was: a sub-modal's opening sets
  // it, and anything else clears it.
  subModalOpen = args.Open && args.isSubmodal;
  if (!args.Open && args.isSubmodal && !isSubmodal) SelectDefaultSelectable();
}

void ToggleModal::describe(Type<ToggleModal>& type) {
  type.field("modal", &ToggleModal::modal, required).method("CallToggleModal", &ToggleModal::CallToggleModal);
}

Sequence ToggleModal::ToggleEOF() {
  co_await endOfFrame();
  modal->ToggleMenu();
}

}  // namespace mt
