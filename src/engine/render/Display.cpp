#include "engine/render/Display.h"

#include "engine/EngineSeams.h"
#include "engine/core/Frame.h"
#include "engine/core/RunState.h"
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
  if (!window_) window_ = std::make_unique<Window>(app::options());
  if (!gpu_) gpu_ = std::make_unique<Gpu>();
  return *gpu_;
}

Vec2 Display::size() { return window() ? window_->pixels() : headlessSize_; }

void Display::resize(int width, int height) {
  if (width < 1 || height < 1) throw Error("The screen cannot be {}x{} pixels", width, height);
  headlessSize_ = Vec2(width, height);
  if (window()) window_->resize(width, height);
}

void Display::refresh() {
  if (!window() || window_->isMinimised()) return;
  record();
  if (window_->takeDamage() || frame_ != shown_) show();
}

void Display::redraw() {
  record();
  if (window()) return show();
  if (!unseenScreen_ || Vec2(unseenScreen_->width(), unseenScreen_->height()) != headlessSize_) {
    unseenScreen_ = std::make_unique<RenderTexture>(int(headlessSize_.x), int(headlessSize_.y));
  }
  drawInto(unseenScreen_.get(), 1);
}

Bitmap Display::capture(int scale) {
  const RenderTexture picture(int(size().x) * scale, int(size().y) * scale);
  record();
  drawInto(&picture, scale);
  return gpu().readBack(picture);
}

void Display::drawAside(const DrawFrame& frame) {
  gpu().draw(frame, {});
  shown_.clear();  // the screen may show that texture
}

void Display::record() {
  frame_.clear();
  recordScene(frame_);
}

void Display::show() {
  drawInto(nullptr, 1);
  window_->present();
  std::swap(frame_, shown_);
}

void Display::drawInto(const RenderTexture* texture, int scale) {
  gpu().draw(frame_, {texture, size() * float(scale), float(scale)});
  ++picturesDrawn;
}

}  // namespace mt
