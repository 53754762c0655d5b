#pragma once

#include <span>

#include "engine/core/Math.h"

struct SDL_Window;

// What SDL leaves out of windows on X, through the Xlib that SDL has loaded. Elsewhere these do nothing.
namespace mt::x11 {

// What the window manager says of a window.
struct Manager {
  bool present = false;
  bool maximised = false;
  bool fullscreen = false;
};
Manager askManager(SDL_Window* window);

// X reports an error long after the call that caused it, and by default ends the program. From catchErrors
// to releaseErrors, errors are kept with what the game was doing, and logged by reportErrors.
void catchErrors(SDL_Window* window);
void releaseErrors();
// What the game is asking of X from now on, for the log; null for nothing of its own.
void doing(const char* what);
// Logs what X has refused so far, and tells whether it refused anything.
bool reportErrors();

// Copying part of the drawing buffer to the window is an extension of GLX: null where there is none.
using CopyPart = void (*)(void* display, unsigned long window, int x, int y, int width, int height);
CopyPart findCopyPart(SDL_Window* window);
// Shows rectangles of the drawing buffer, in pixels from the bottom left, and waits for X's answer: false
// when it refused.
bool showParts(SDL_Window* window, CopyPart copy, std::span<const Rect> pixels);

}  // namespace mt::x11
