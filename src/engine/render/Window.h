#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/X11.h"

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace mt {

struct AppOptions;

// Opens the game's window now instead of at its first frame. Throws Error when there is no display.
void openWindow();

// A window with an OpenGL ES 3 context. That of a headless run is never seen and needs no display. It opens
// where the player left it, or else at the largest 16:9 size that sits comfortably on the display, centred.
class Window {
 public:
  explicit Window(const AppOptions& options);
  Window(const Window&) = delete;
  ~Window();

  Vec2 pixels() const;
  Vec2 points() const;
  float dpi() const;
  bool isMinimised() const;
  void resize(int width, int height);
  void setFullscreen(bool fullscreen);
  void setIcon(const Bitmap& icon);

  void showCursor(bool visible, bool confined);
  // An empty image gives the arrow. The hot spot is in pixels from the top left.
  void setCursorImage(const Bitmap& image, Vec2 hotSpot);

  // True once after the system has asked for the picture again.
  bool takeDamage();
  // Swaps the drawing buffer for the one shown, leaving what it then holds unknown.
  void present();
  // Whether the window can ever show parts of its drawing buffer.
  bool canShowParts();
  // Whether it can show them now, which then keeps the buffer's pixels. Not until a swap at the window's
  // present size: the buffer takes up a new size only then, and showing a part of it that is not there yet
  // is an error of the window system's.
  bool showsParts();
  // Shows those rectangles of the drawing buffer, in pixels from the bottom left. Needs showsParts.
  void present(std::span<const Rect> pixels);

 private:
  struct Video {
    explicit Video(bool headless);
    ~Video();
  };
  static int watch(void* self, SDL_Event* event);
  // Keeps its place in the preferences for the next run.
  void remember();
  void keep(const Rect& area);  // as the windowed place

  Video video_;
  Rect windowed_;  // where a full-screen window goes back to, in points; set before the window opens
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor_;
  x11::CopyPart copyPart_ = nullptr;
  bool partsProbed_ = false;
  Vec2 swappedAt_;       // pixels, at the last swap
  bool resized_ = true;  // since the last swap
  int refusals_ = 0;
  bool damaged_ = true;
  bool fullscreen_ = false;
  bool managerFullscreen_ = false;  // as the window manager said last
  Rect kept_;                       // the windowed place in the preferences, in points
  Rect keptBefore_;                 // and the one it had until keptAt_
  std::uint64_t keptAt_ = 0;        // ms
};

}  // namespace mt
