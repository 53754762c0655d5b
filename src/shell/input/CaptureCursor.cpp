/*
 * Polls the screen mode, confining a free cursor in fullscreen and freeing it afterwards only if
 * _locked says that the confinement was made here.
 */
#include "shell/input/CaptureCursor.h"

#include "engine/Engine.h"
#include "engine/render/Cursor.h"
#include "engine/render/Screen.h"

namespace mt {

REGISTER_COMPONENT(CaptureCursor);

void CaptureCursor::onUpdate() {
  if (screen::isFullscreen() && cursor::lock() == cursor::Lock::None) {
    _locked = true;
    cursor::setLock(cursor::Lock::Confined);
  } else if (!screen::isFullscreen() && _locked && cursor::lock() == cursor::Lock::Confined) {
    _locked = false;
    cursor::setLock(cursor::Lock::None);
  }
}

}  // namespace mt
