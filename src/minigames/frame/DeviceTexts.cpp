/*
 * Registers the wordings as content fields and picks one by the current input mode.
 */
#include "minigames/frame/DeviceTexts.h"

#include "engine/core/Type.h"
#include "shell/input/TamselHelper.h"

namespace mt {

void DeviceTexts::describe(Type<DeviceTexts>& type) {
  type.field("touch", &DeviceTexts::touch)
      .field("mouse", &DeviceTexts::mouse)
      .field("keys", &DeviceTexts::keys)
      .field("pad", &DeviceTexts::pad)
      .field("any", &DeviceTexts::any);
}

const std::string& DeviceTexts::forDeviceInHand() const {
  using enum TamselHelper::InputMode;
  const auto mode = TamselHelper::GetInputMode();
  // A mode other than touch, mouse or keyboard takes the pad's text.
  const std::string& own = mode == TOUCH ? touch : mode == MOUSE ? mouse : mode == KEYBOARD ? keys : pad;
  // The reference points into this object and must not outlive it.
  return own.empty() ? any : own;
}

}  // namespace mt
