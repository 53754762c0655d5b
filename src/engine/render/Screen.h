#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

// The picture that the player sees. Sizes and points are pixels, from the bottom left.
namespace mt::screen {

int width();
int height();
Vec2 size();
float dpi();
// The part that no notch or rounded corner covers.
Rect safeArea();

void resize(int width, int height);
// Nothing means the whole screen.
void setSafeArea(std::optional<Rect> area);
bool isFullscreen();
void setFullscreen(bool fullscreen);

// Between screen points and the window's own, which start at the top left and are larger on a dense display.
Vec2 fromWindowPoint(Vec2 point);
Vec2 toWindowPoint(Vec2 point);

// Draws the scene as it stands, at `scale` times the screen's size.
Bitmap capture(int scale = 1);
// Draws what has changed since the last picture, as a frame in the window does even in a headless run, and
// waits for the renderer: for measuring.
void drawAndWait();
// How many pictures have been drawn in this run.
int picturesDrawn();

}  // namespace mt::screen
