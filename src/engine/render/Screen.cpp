#include "engine/render/Screen.h"

#include "engine/render/Display.h"

namespace mt::screen {
namespace {

Vec2 pixelsPerPoint() {
  const Window* window = Display::get().window();
  return window ? window->pixels() / window->points() : Vec2(1);
}

}  // namespace

int width() { return int(size().x); }
int height() { return int(size().y); }
Vec2 size() { return Display::get().size(); }
float dpi() { return Display::get().dpi; }
Rect safeArea() { return Rect::between(Display::get().unsafeLow, size() - Display::get().unsafeHigh); }

void resize(int width, int height) { Display::get().resize(width, height); }
bool isFullscreen() { return Display::get().fullscreen; }

void setSafeArea(std::optional<Rect> area) {
  Display::get().unsafeLow = area ? area->min() : Vec2();
  Display::get().unsafeHigh = area ? size() - area->max() : Vec2();
}

void setFullscreen(bool fullscreen) {
  Display::get().fullscreen = fullscreen;
  if (Window* window = Display::get().window()) window->setFullscreen(fullscreen);
}

Vec2 fromWindowPoint(Vec2 point) {
  point *= pixelsPerPoint();
  return {point.x, size().y - point.y};
}

Vec2 toWindowPoint(Vec2 point) { return Vec2(point.x, size().y - point.y) / pixelsPerPoint(); }

Bitmap capture(int scale) { return Display::get().capture(scale); }

void drawAndWait() { Display::get().redraw(); }

int picturesDrawn() { return Display::get().picturesDrawn; }

}  // namespace mt::screen
