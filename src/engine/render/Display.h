#pragma once

#include <memory>
#include <optional>

#include "engine/render/Damage.h"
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

  // Draws what has changed in the scene into the picture kept from frame to frame, and shows that in the
  // window; nothing when the scene looks as it did.
  void refresh();
  // The same in a headless run too, then waits for the renderer: for measuring.
  void redraw();
  // The kept picture as it was last drawn, where it is not kept in the window.
  Bitmap picture();
  // What it should look like: the frame that it was last drawn from, drawn whole. Only straight after
  // drawing, while all that the frame names is still there.
  Bitmap redrawShown();
  // The same drawn where the picture is kept, over it, which leaves it as it should be: what the window
  // should show, as drawn into its own kind of buffer. Only straight after drawing.
  Bitmap redrawKept();
  // What the last drawing of it drew, in pixels.
  const std::vector<Rect>& damaged() const { return damage_.rects; }
  // Draws the whole scene afresh, apart from the kept picture.
  Bitmap capture(int scale);
  // Draws a frame that only has views into textures.
  void drawAside(const DrawFrame& frame);

  float dpi;
  bool fullscreen;
  Vec2 unsafeLow, unsafeHigh;  // pixels in from the edges, so that they outlast a resize
  int picturesDrawn = 0;

 private:
  void record();
  // Whether anything was drawn.
  bool update();
  // The damage of the last update, or everything.
  void present(bool whole);

  std::unique_ptr<Window> window_;
  std::unique_ptr<Gpu> gpu_;
  std::unique_ptr<RenderTexture> picture_;
  Vec2 headlessSize_;
  DrawFrame frame_;
  DrawFrame shown_;
  FrameSummary shownSummary_;
  Vec2 shownSize_;
  Damage damage_;          // of the last update
  bool inWindow_ = false;  // whether the last update drew into the window's buffer
  bool swapping_ = false;  // and drew it whole, to be swapped
};

}  // namespace mt
