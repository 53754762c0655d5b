/*
 * Moves the selection off list items to a fallback control as the pointer leaves or enters them.
 * The base class handles leaving; the derived one adds entering, with a mouse check of its own.
 */
#include "shell/input/SelectionHandlers.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"

namespace mt {
namespace {

bool usingMouse() { return input::lastActiveController() == ControllerType::Mouse; }

}  // namespace

REGISTER_COMPONENT(UISelectionHandler);
REGISTER_COMPONENT(UISelectionPointerTakeover);
REGISTER_COMPONENT(UICursor);

void UISelectionHandler::describe(Type<UISelectionHandler>& type) {
  type.field("fallbackSelect", &UISelectionHandler::fallbackSelect)
      .method("DeselectSelf", &UISelectionHandler::DeselectSelf)
      .method("DeselectAnyButMe", &UISelectionHandler::DeselectAnyButMe)
      .method("DeselectAny", &UISelectionHandler::DeselectAny);
}

void UISelectionHandler::DeselectSelf() {
  // Leaving an item while another device is in use keeps the selection where it is.
  if (usingMouse() && ui::selected() == &object()) DeselectAny();
}

void UISelectionHandler::DeselectAnyButMe() {
  if (ui::selected() != &object()) DeselectAny();
}

void UISelectionHandler::DeselectAny() {
  // Without a fallback the selection stays as it was, rather than being cleared.
  if (fallbackSelect) fallbackSelect->select();
}

void UISelectionPointerTakeover::describe(Type<UISelectionPointerTakeover>& type) {
  type.inherit<UISelectionHandler>();
}

void UISelectionPointerTakeover::DeselectAnyButMe() {
  if (usingMouse()) UISelectionHandler::DeselectAnyButMe();
}

// The whole object goes, with any other components on it.
void UICursor::onCreate() { object().destroy(); }

}  // namespace mt
