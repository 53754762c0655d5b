/*
 * Holds small, independent components for play on a console: one queries the system's confirm
 * button, one answers Submit in a text field, and one words a prompt.
 */
#include "shell/input/ConsolePlatform.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/services/ConsoleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace mt {
namespace {

constexpr int enterButtonParameter = 1000;

}  // namespace

REGISTER_COMPONENT(PS4EnterButton);
REGISTER_COMPONENT(ConsoleInput);
REGISTER_COMPONENT(ConsolePressStart);
REGISTER_COMPONENT(PS4DialogHelper);

int PS4EnterButton::PRXsceSystemServiceParamGetInt(int paramId) { return console::parameter(paramId); }

bool PS4EnterButton::EnterButtonIsCircle() {
  // Only 0 means circle; every other value gives false.
  return PRXsceSystemServiceParamGetInt(enterButtonParameter) == 0;
}

// Asking once loads the plugin before it is needed.
void PS4EnterButton::onStart() {
  // The answer is dropped, and a machine without the plugin gets a warning in place of an error
  // that escapes onStart.
  try {
    EnterButtonIsCircle();
  } catch (const Error& error) {
    log::warning("{}", error.what());
  }
}

void ConsoleInput::describe(Type<ConsoleInput>& type) {
  type.field("inputFieldName", &ConsoleInput::inputFieldName)
      .method("ShowVirtualKeyboard", &ConsoleInput::ShowVirtualKeyboard);
}

void ConsoleInput::onUpdate() {
  // Submit is tested first, so the TextField is looked up only on a press, and must then be in
  // editing.
  if (!input::buttonDown("Submit") || !object().get<TextField>()->isEditing()) return;
  log::info("I got the focus");
  log::info("HOT FIRE");
  ShowVirtualKeyboard();
}

void ConsoleInput::ShowVirtualKeyboard() {
  log::info("This machine has no on-screen keyboard for {}",
            inputFieldName.empty() ? name() : inputFieldName);
}

void ConsolePressStart::onStart() { object().get<Text>()->text = "PRESS A TO CONTINUE"; }

}  // namespace mt
