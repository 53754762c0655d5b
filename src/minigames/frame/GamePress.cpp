/*
 * Accepts a press unless the left button went down over the UI this frame.
 */
#include "minigames/frame/GamePress.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace mt {

bool gamePress(std::string_view action) {
  return input::buttonDown(action) && !(input::mouseButtonDown(input::leftMouse) && ui::pointerOverUi());
}

}  // namespace mt
