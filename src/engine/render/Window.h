#pragma once

#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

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
  // Whether the window can show parts of its drawing buffer, which then keeps its pixels.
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

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor_;
  void (*copyPart_)(void*, unsigned long, int, int, int, int) = nullptr;  // what GLX offers for it
  bool partsProbed_ = false;
  bool damaged_ = true;
  bool fullscreen_ = false;
};

}  // namespace mt
