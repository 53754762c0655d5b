#pragma once

#include "engine/render/Sprite.h"

// The mouse cursor. Leaving a scene frees it, shows it and gives it back its arrow.
namespace mt::cursor {

bool visible();
void setVisible(bool visible);

// Either lock keeps the cursor in the window; Locked also hides it.
enum class Lock { None, Confined, Locked };
Lock lock();
void setLock(Lock lock);

const Asset<Sprite>& image();
// `hotSpot` is in the sprite's units from its top left. No sprite gives the arrow.
void setImage(Asset<Sprite> sprite, Vec2 hotSpot = {});

}  // namespace mt::cursor
