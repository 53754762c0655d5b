#pragma once

#include <memory>
#include <optional>

#include "engine/render/Gpu.h"
#include "engine/render/Window.h"

namespace mt {

// The run's window, or what stands in for it in a headless run. Game code goes through Screen.h.
class Display {
 public:
  static Display& get();
  Display();

  // Null in a headless run.
  Window* window();
  // A headless run makes its context here, on first use.
  Gpu& gpu();
  Vec2 size();
  void resize(int width, int height);

  // Draws the scene in the window, unless it would look as it already does.
  void refresh();
  // Draws it regardless: in the window, or else into a texture.
  void redraw();
  Bitmap capture(int scale);
  // Draws a frame that only has views into textures.
  void drawAside(const DrawFrame& frame);

  float dpi;
  bool fullscreen;
  Vec2 unsafeLow, unsafeHigh;  // pixels in from the edges, so that they outlast a resize
  int picturesDrawn = 0;

 private:
  void record();
  void show();
  void drawInto(const RenderTexture* texture, int scale);

  std::unique_ptr<Window> window_;
  std::unique_ptr<Gpu> gpu_;
  std::unique_ptr<RenderTexture> unseenScreen_;
  Vec2 headlessSize_;
  DrawFrame frame_;
  DrawFrame shown_;
};

}  // namespace mt
