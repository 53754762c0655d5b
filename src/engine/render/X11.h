#pragma once

#include <optional>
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
// Puts the window's inside there, in the system's points, which a window manager may overrule.
void moveInside(SDL_Window* window, const Rect& area);
// Where the window's inside is on the screen as X has it now, in the system's points, which on X are pixels.
std::optional<glm::ivec2> insideAt(SDL_Window* window);
// Moves a shown window until its inside is there, whatever a window manager makes of a request to move; false
// where there is no X to ask. Gives up after a few tries, and waits for each answer a moment at most.
bool placeInside(SDL_Window* window, glm::ivec2 at);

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
enum class Shown { yes, resized, refused };
// Shows rectangles of a drawing buffer of that size, in pixels from the bottom left, and waits for X's
// answer. Nothing is shown when the window is no longer that size.
Shown showParts(SDL_Window* window, CopyPart copy, Vec2 size, std::span<const Rect> pixels);

}  // namespace mt::x11
