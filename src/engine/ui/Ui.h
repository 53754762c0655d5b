#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mt {

class Component;
class Object;
class UiRect;

// The selection, and questions about all canvases at once. Points are screen pixels.
namespace ui {

// Any object can be selected; it stays so when it is deactivated. Pressing a control selects it, and pressing
// anything else changes nothing.
Ref<Object> selected();
void select(Object* object);
// Selects the first control at or below `root` that keys can reach. False when there is none.
bool selectFirstIn(const Object& root);

// The object of the frontmost graphic that takes a pointer there.
Ref<Object> hitAt(Vec2 point);
std::vector<Object*> hitsAt(Vec2 point);  // all of them, the frontmost first
// Whether the mouse or any finger is over, or was pressed on, such a graphic.
bool pointerOverUi();
// Whether graphics in front of it take the pointer all over it, as a window's backdrop does. What a mask
// hides is judged at the mask's edge.
bool isCovered(const UiRect& rect);

float opacityOf(
    const UiRect& rect);            // by the groups around it; 0 when it is inactive or on no running canvas
Rect windowOf(const UiRect& rect);  // the part of the screen that the masks around it leave open

struct VisibleText {
  Ref<Component> source;  // a Text or a WorldText
  std::string text;       // without markup, and as far as a typewriter has come
  Vec2 centre;
};
// The texts that are on the screen, in the order of the scene. Something opaque may lie over them.
std::vector<VisibleText> visibleTexts();

// Lays out every canvas now, and not only before the next picture.
void layOutNow();

}  // namespace ui
}  // namespace mt
