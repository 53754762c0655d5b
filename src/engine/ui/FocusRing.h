#pragma once

#include "engine/core/Math.h"

namespace mt {

class DrawList;

// Gold edged with ink, which shows on any backdrop, up to 16 units outside a rounded box.
void drawFocusRing(DrawList& list, const Rect& box, float cornerRadius, float alpha);

}  // namespace mt
