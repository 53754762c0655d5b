#include "shell/input/SelectorFallback.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/SayBox.h"
#include "shell/input/TamselHelper.h"
#include "shell/menus/ModalMenu.h"
#include "state/menus/SaveMenuController.h"

namespace mt {
namespace {

constexpr float patience = 0.25f;  // seconds, in which a screen may still make its own choice

// A well-known window, and the paths of its safest controls.
struct Window {
  const char* name;
  const char* forKeys;
  const char* forPointers;
};

constexpr const char* retryButton = "RetryModal/MenuRoot/BTN wrapper/Primary Button";
constexpr const char* backButton = "MenuRoot/Secondary Button";
constexpr Window knownWindows[] = {
    {"RetrySaveLoad", retryButton, retryButton},
    {"LoadMenu", backButton, "MenuRoot/Scroll View/Viewport/DefaultSelectable"},
    {"OptionsMenu", backButton, "Backdrop"},
    {"Gallery", backButton, "MenuRoot/Scroll View/Viewport/DefaultSelectable"},
    {"MiniGameMenu", backButton, "Default Selectable"},
};
constexpr Window saveMenu{"SaveMenu", "Panel/SAVE", "Default Select"};

// Submit still reaches a control that a window has covered, so that is no place for the selection.
bool canHoldSelection(const Object* object) {
  if (!object || !object->active()) return false;
  const Selectable* control = object->tryGet<Selectable>();
  return !control || (control->isInteractable() && !ui::isCovered(control->rect()));
}

bool trySelect(Object* object) {
  if (!canHoldSelection(object)) return false;
  ui::select(object);
  return true;
}

bool selectIn(const Window& window) {
  const Ref<Object> root = findObject(window.name);
  return root && trySelect(root->child(input::usingKeys() ? window.forKeys : window.forPointers));
}

// The window's own choice comes first, since the primary button of a prompt may be "Delete".
bool selectIn(const ModalMenu& modal) {
  return (modal.ConsoleSelectable && trySelect(&modal.ConsoleSelectable->object())) ||
         trySelect(modal.object().child("MenuRoot/BTN wrapper/Primary Button")) ||
         trySelect(modal.object().child("MenuRoot/BTN wrapper/Secondary Button"));
}

void selectInStory() {
  if (MenuBox::offersChoice()) return MenuBox::active()->SelectDefaultSelectable();
  if (const Ref<SayBox> box = SayBox::active(); box && box->object().active() && box->alpha() > 0)
    trySelect(&box->object());
}

void selectFallback() {
  for (const Window& window : knownWindows) {
    if (selectIn(window)) return;
  }
  const std::vector<ModalMenu*> modals = ModalMenu::awake();
  for (const ModalMenu* modal : std::views::reverse(modals)) {
    if (selectIn(*modal)) return;
  }
  if (!modals.empty()) return;
  if (SaveMenuController::anyOpen()) {
    // Not every run can be saved.
    if (!selectIn(saveMenu)) findFirst<SaveMenuController>()->ConsoleSelectable->select();
  } else if (!trySelect(findObject("NullSelectable"))) {
    selectInStory();
  }
}

// Pointers park the selection on a control that shows nothing, and which leads down to a real one.
void leavePlaceholder(const Object& selected) {
  const Selectable* control = selected.tryGet<Selectable>();
  if (!control || control->feedback != Selectable::Feedback::None || control->focusRing) return;
  if (control->down) {
    if (control->down->isReachable()) control->down->select();
  } else if (const Ref<ModalMenu> window = selected.getInParents<ModalMenu>()) {
    selectIn(*window);  // from its backdrop, which leads nowhere
  }
}

}  // namespace

REGISTER_COMPONENT(SelectorFallback);

void SelectorFallback::onCreate() { keepOnlyTheFirst(*this); }

void SelectorFallback::onLateUpdate() {
  if (TamselHelper::PointerInputMode()) return;
  if (canHoldSelection(ui::selected())) {
    timeSinceNotSelected = 0;
    if (input::usingKeys()) leavePlaceholder(*ui::selected());
  } else if (timeSinceNotSelected < patience) {
    timeSinceNotSelected += time::realDelta();
  } else {
    timeSinceNotSelected = 0;
    selectFallback();
  }
}

}  // namespace mt
