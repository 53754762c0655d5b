/*
 * Keeps one picture of the scene up to date and redraws only what differs from the last one drawn.
 * Each update records the scene into a frame, sums it up and compares that with the summary of the
 * frame shown before; the rectangles that differ go to the renderer, and afterwards to the window.
 * Emptying the stored summary makes the next comparison yield the whole screen, which is how a
 * change of size or of drawing target is handled. The draw phase runs this through refresh().
 */
#include "engine/render/Display.h"

#include "engine/EngineSeams.h"
#include "engine/core/Frame.h"
#include "engine/core/RunState.h"
#include "engine/render/Damage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Views.h"
#include "engine/scene/Application.h"

namespace mt {
namespace {

RunState<Display> display;

const FrameHook hook(Phase::Draw, [] { display->refresh(); });

}  // namespace

void openWindow() { display->window(); }

Display& Display::get() { return *display; }

Display::Display()
    : dpi(app::options().dpi),
      fullscreen(app::options().fullscreen),
      headlessSize_(app::options().width, app::options().height) {
  if (app::options().headless) return;
  window_ = std::make_unique<Window>(app::options());
  dpi = window_->dpi();
  if (const Asset<Sprite> icon = resources::find<Sprite>(engineSeams.windowIcon))
    window_->setIcon(icon->texture->read());
}

Window* Display::window() { return app::options().headless ? nullptr : window_.get(); }

Gpu& Display::gpu() {
  // Tests the member, not window(): a headless run holds a Window here too, while window() goes on
  // returning null, so size() still gives the headless size.
  if (!window_) window_ = std::make_unique<Window>(app::options());
  if (!gpu_) gpu_ = std::make_unique<Gpu>();
  return *gpu_;
}

Vec2 Display::size() { return window() ? window_->pixels() : headlessSize_; }

void Display::resize(int width, int height) {
  // Refused before anything is stored, so the old size stays in force.
  if (width < 1 || height < 1) throw Error("The screen cannot be {}x{} pixels", width, height);
  headlessSize_ = Vec2(width, height);
  if (window()) window_->resize(width, height);
}

void Display::refresh() {
  if (!window() || window_->isMinimised()) return;
  const bool asked = window_->takeDamage();
  // update() stands first so that it runs even when the window asked for a repaint.
  if (update() || asked) present(asked);
}

void Display::redraw() {
  if (update() && window()) present(false);
  gpu().finish();
}

Bitmap Display::picture() { return picture_ ? gpu().readBack(*picture_) : Bitmap(); }

Bitmap Display::redrawShown() {
  const RenderTexture picture(int(shownSize_.x), int(shownSize_.y));
  gpu().draw(shown_, {&picture, shownSize_, 1});
  return gpu().readBack(picture);
}

Bitmap Display::redrawKept() {
  gpu().draw(shown_, {inWindow_ ? nullptr : picture_.get(), shownSize_, 1});
  return inWindow_ ? gpu().readWindow(shownSize_) : gpu().readBack(*picture_);
}

Bitmap Display::capture(int scale) {
  const RenderTexture picture(int(size().x) * scale, int(size().y) * scale);
  record();
  // Overwrites frame_ but leaves shown_ and its summary alone, so the next update still compares
  // with what is on show. An 800x600 screen at scale 2 gives 1600x1200 pixels.
  gpu().draw(frame_, {&picture, size() * float(scale), float(scale)});
  ++picturesDrawn;
  return gpu().readBack(picture);
}

void Display::drawAside(const DrawFrame& frame) {
  gpu().draw(frame, {});
  shownSummary_ = {};  // the screen may show that texture
}

void Display::record() {
  frame_.clear();
  recordScene(frame_);
}

bool Display::update() {
  record();
  const Vec2 pixels = size();
  // A window that can show parts of its drawing buffer keeps the picture there; others need one of their own.
  // While a change of size is taken up, it is drawn whole and swapped, which leaves the buffer unknown. Drawn
  // into a texture meanwhile, every program would be made again for the texture's kind of pixels.
  const bool inWindow = window() && window_->canShowParts();
  const bool swapping = inWindow && !window_->showsParts();
  const bool swapped = std::exchange(swapping_, swapping);
  // The exchange comes first so that it is never skipped. `swapped` covers the first update after
  // swapping ends: the buffer is still unknown then, so that one is drawn whole too.
  if (std::exchange(inWindow_, inWindow) != inWindow || swapped || swapping) shownSummary_ = {};
  if (inWindow) picture_.reset();
  if (!inWindow && (!picture_ || Vec2(picture_->width(), picture_->height()) != pixels)) {
    picture_ = std::make_unique<RenderTexture>(int(pixels.x), int(pixels.y));
    shownSummary_ = {};
  }
  if (std::exchange(shownSize_, pixels) != pixels) shownSummary_ = {};
  FrameSummary summary = summarise(frame_);
  damage_ = damageBetween(shownSummary_, summary, pixels);
  if (damage_.rects.empty()) return false;
  gpu().draw(frame_, {inWindow ? nullptr : picture_.get(), pixels, 1}, &damage_);
  ++picturesDrawn;
  // From here shown_ holds what was just drawn, for the redraw methods; the older frame left in
  // frame_ is cleared by the next record().
  std::swap(frame_, shown_);
  shownSummary_ = std::move(summary);
  return true;
}

void Display::present(bool whole) {
  // A picture kept in a texture is first brought to the window as a whole, so `whole` matters only
  // where the window shows parts.
  if (!inWindow_) gpu().present(*picture_);
  if (!inWindow_ || swapping_) return window_->present();
  const Rect all = Rect::between({}, shownSize_);
  window_->present(whole ? std::span(&all, 1) : std::span<const Rect>(damage_.rects));
}

}  // namespace mt
