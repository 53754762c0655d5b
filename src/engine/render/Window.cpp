#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/X11.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"

namespace mt {
namespace {

constexpr int minWidth = 640;
constexpr int minHeight = 360;
constexpr float usualDpi = 96;
// A place the window has had for less than this when it is maximised or fills the screen was a step on the
// way.
constexpr Uint64 settleTime = 500;  // ms
// After this many refusals in a row to show part of the picture, the rest of the run shows it whole.
constexpr int refusalsTolerated = 3;
// Of the display's usable width and height, which leaves room for the window's frame and some desk around it.
constexpr float comfortableShare = 0.9f;

// Where the player left the window, its inside in the system's points, and whether it was maximised or filled
// the screen.
constexpr std::string_view xKey = "WindowX", yKey = "WindowY", widthKey = "WindowWidth",
                           heightKey = "WindowHeight", maximisedKey = "WindowMaximized",
                           fullscreenKey = "WindowFullscreen";

struct Place {
  SDL_Rect area;  // the inside, neither maximised nor full screen, also when it starts so
  bool maximised = false;
  bool fullscreen = false;
};

Rect toRect(const SDL_Rect& area) { return Rect(area.x, area.y, area.w, area.h); }

// The inside of the window, in points. SDL has its place from the window manager's news of it, which may be
// late or count part of the frame, so X is asked where it can be.
SDL_Rect areaOf(SDL_Window* window) {
  SDL_Rect area;
  if (const std::optional<glm::ivec2> at = x11::insideAt(window)) {
    area.x = at->x;
    area.y = at->y;
  } else {
    SDL_GetWindowPosition(window, &area.x, &area.y);
  }
  SDL_GetWindowSize(window, &area.w, &area.h);
  return area;
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface toSurface(const Bitmap& bitmap) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  for (int y = 0; surface && y < bitmap.height; ++y) {
    std::copy_n(&bitmap.pixels[(bitmap.height - 1 - y) * bitmap.width], bitmap.width,
                static_cast<Pixel*>(surface->pixels) + y * surface->pitch / sizeof(Pixel));
  }
  return surface;
}

// Whether the player can still reach a window there: its top edge, with the frame's title, on a display, and
// at least half of it on one.
bool reachable(const SDL_Rect& area, const std::vector<SDL_Rect>& displays) {
  const SDL_Rect top{area.x, area.y, area.w, 1};
  const auto mostlyOn = [&](const SDL_Rect& display) {
    SDL_Rect shared;
    return SDL_IntersectRect(&area, &display, &shared) &&
           2 * std::int64_t(shared.w) * shared.h >= std::int64_t(area.w) * area.h;
  };
  return std::ranges::any_of(displays,
                             [&](const SDL_Rect& display) { return SDL_HasIntersection(&top, &display); }) &&
         std::ranges::any_of(displays, mostlyOn);
}

// The largest 16:9 size within a share of the area, centred in it.
SDL_Rect comfortableIn(const SDL_Rect& usable) {
  const int unit =
      std::max(1, int(std::min(usable.w * comfortableShare / 16, usable.h * comfortableShare / 9)));
  const int width = 16 * unit, height = 9 * unit;
  return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

std::vector<SDL_Rect> usableAreas() {
  std::vector<SDL_Rect> areas(std::max(SDL_GetNumVideoDisplays(), 0));
  for (int display = 0; display < int(areas.size()); ++display) {
    if (SDL_GetDisplayUsableBounds(display, &areas[display]) != 0)
      SDL_GetDisplayBounds(display, &areas[display]);
  }
  return areas;
}

std::optional<SDL_Rect> storedArea() {
  for (const std::string_view key : {xKey, yKey, widthKey, heightKey}) {
    if (!preferences::has(key)) return std::nullopt;
  }
  // Asked for as the wrong type, a damaged value gives 0, and no window is that small.
  const SDL_Rect area{preferences::getInt(xKey), preferences::getInt(yKey), preferences::getInt(widthKey),
                      preferences::getInt(heightKey)};
  if (area.w < minWidth || area.h < minHeight) return std::nullopt;
  return area;
}

// Where the player left it, if it can still be reached there; otherwise the default.
Place choosePlace(const AppOptions& options) {
  const std::vector<SDL_Rect> areas = usableAreas();
  if (const std::optional<SDL_Rect> stored = storedArea(); stored && reachable(*stored, areas)) {
    return {*stored, preferences::getInt(maximisedKey) == 1,
            options.fullscreen || preferences::getInt(fullscreenKey) == 1};
  }
  const SDL_Rect usable = areas.empty() ? SDL_Rect{0, 0, options.width, options.height} : areas[0];
  return {comfortableIn(usable), false, options.fullscreen};
}

// SDL takes a window to fill the display, or to be back in its place, at once; with no window manager,
// nothing but this makes it so.
void fill(SDL_Window* window, bool fullscreen, const Rect& windowed) {
  SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (x11::askManager(window).present) return;
  SDL_Rect display;
  SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display);
  x11::moveInside(window, fullscreen ? toRect(display) : windowed);
}

// A window manager puts the frame, not the inside, where a new window asks to be, and tells how large the
// frame is only once it has taken the window in; so the window opens hidden, and its inside is moved back in
// place.
void open(SDL_Window* window, const Place& place) {
  const SDL_Rect area = place.area;
  const bool managed = x11::askManager(window).present;
  // Showing waits until the window is mapped, which the manager does after framing and placing it, so that
  // news of both is waiting already.
  SDL_ShowWindow(window);
  SDL_PumpEvents();
  if (!x11::placeInside(window, {area.x, area.y})) {
    SDL_Point at;
    SDL_GetWindowPosition(window, &at.x, &at.y);
    // This, unlike a place to open at, SDL moves by the frame's size.
    if (at.x != area.x || at.y != area.y) SDL_SetWindowPosition(window, area.x, area.y);
  }
  // The manager keeps the place before, for when the player restores the window.
  if (place.maximised && managed) SDL_MaximizeWindow(window);
  if (place.fullscreen) fill(window, true, toRect(area));
}

// Gives the windowed place of a window that opens full screen.
SDL_Window* createWindow(const AppOptions& options, Rect& windowed) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(size, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  if (options.headless) return SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  const Place place = choosePlace(options);
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), place.area.x, place.area.y, place.area.w, place.area.h,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  windowed = toRect(place.area);
  if (!window) return window;
  // Never larger than the window that fits a small display. Before it is shown, as SDL also moves the window
  // then, to where it last heard the window was.
  SDL_SetWindowMinimumSize(window, std::min(minWidth, place.area.w), std::min(minHeight, place.area.h));
  open(window, place);
  return window;
}

}  // namespace

Window::Video::Video(bool headless) {
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL settles for a driver that shows nothing, and has Wayland complain where there is
  // none.
  const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!chosen)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!chosen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) throw Error("Cannot open a window: {}", chosen ? SDL_GetError() : "there is no display");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const AppOptions& options)
    : video_(options.headless),
      window_(createWindow(options, windowed_), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext),
      cursor_(nullptr, SDL_FreeCursor) {
  if (!context_) throw Error("Cannot open a window with OpenGL ES 3: {}", SDL_GetError());
  if (options.headless) return;
  fullscreen_ = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
  SDL_GL_SetSwapInterval(1);
  SDL_AddEventWatch(watch, this);
  kept_ = keptBefore_ = windowed_;
  remember();  // the watch missed the events of opening it
  x11::catchErrors(window_.get());
}

Window::~Window() {
  SDL_DelEventWatch(watch, this);
  x11::releaseErrors();
}

int Window::watch(void* self, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 0;
  Window& window = *static_cast<Window*>(self);
  window.damaged_ = true;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      window.resized_ = true;
  }
  if (event->window.windowID == SDL_GetWindowID(window.window_.get())) window.remember();
  return 0;
}

// Full screen is kept only once the player has changed it, so that --fullscreen lasts one run. While the
// window is maximised or fills the screen, the place kept is the one before, which it goes back to.
void Window::remember() {
  Uint32 flags = SDL_GetWindowFlags(window_.get());
  if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
  const x11::Manager manager = x11::askManager(window_.get());
  // Until told, SDL takes a window that the manager has had leave the full screen to fill it still, and gives
  // the display's place for it.
  if (std::exchange(managerFullscreen_, manager.fullscreen) && !manager.fullscreen &&
      (flags & SDL_WINDOW_FULLSCREEN)) {
    SDL_SetWindowFullscreen(window_.get(), 0);
    flags = SDL_GetWindowFlags(window_.get());
  }
  const bool fullscreen = manager.fullscreen || (flags & SDL_WINDOW_FULLSCREEN);
  if (std::exchange(fullscreen_, fullscreen) != fullscreen) preferences::setInt(fullscreenKey, fullscreen);
  const bool maximised = !fullscreen && (manager.maximised || (flags & SDL_WINDOW_MAXIMIZED));
  if (!fullscreen) preferences::setInt(maximisedKey, maximised);
  const Uint64 now = SDL_GetTicks64();
  if (fullscreen || maximised) {
    // A manager may move and size the window a step at a time on its way there, and say so only at the end.
    if (now - keptAt_ < settleTime) keep(keptBefore_);
    keptBefore_ = kept_;
    return;
  }
  const Rect area = toRect(areaOf(window_.get()));
  if (area != kept_ && now - keptAt_ >= settleTime) keptBefore_ = kept_;
  if (area != kept_) keptAt_ = now;
  keep(area);
}

void Window::keep(const Rect& area) {
  kept_ = area;
  preferences::setInt(xKey, int(area.x));
  preferences::setInt(yKey, int(area.y));
  preferences::setInt(widthKey, int(area.width));
  preferences::setInt(heightKey, int(area.height));
}

Vec2 Window::pixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Window::points() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

float Window::dpi() const {
  float dpi = 0;
  const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr) == 0;
  return known && dpi > 0 ? dpi : usualDpi;
}

bool Window::isMinimised() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }

void Window::resize(int width, int height) {
  const Vec2 size = Vec2(width, height) * points() / pixels();
  SDL_SetWindowSize(window_.get(), roundToInt(size.x), roundToInt(size.y));
}

void Window::setFullscreen(bool fullscreen) {
  if (fullscreen == bool(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN)) return;
  if (fullscreen) windowed_ = toRect(areaOf(window_.get()));
  fill(window_.get(), fullscreen, windowed_);
}

void Window::setIcon(const Bitmap& icon) { SDL_SetWindowIcon(window_.get(), toSurface(icon).get()); }

void Window::showCursor(bool visible, bool confined) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  SDL_SetWindowMouseGrab(window_.get(), confined ? SDL_TRUE : SDL_FALSE);
}

void Window::setCursorImage(const Bitmap& image, Vec2 hotSpot) {
  SDL_Cursor* cursor = nullptr;
  if (!image.pixels.empty()) {
    const glm::ivec2 spot = glm::clamp(hotSpot, Vec2(0), Vec2(image.width - 1, image.height - 1));
    cursor = SDL_CreateColorCursor(toSurface(image).get(), spot.x, spot.y);
  }
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
  cursor_.reset(cursor);
}

bool Window::takeDamage() { return std::exchange(damaged_, false); }

void Window::present() {
  x11::doing("while showing the picture");
  SDL_GL_SwapWindow(window_.get());
  x11::doing(nullptr);
  x11::reportErrors();
  swappedAt_ = pixels();
  resized_ = false;
}

bool Window::canShowParts() {
  if (!std::exchange(partsProbed_, true)) copyPart_ = x11::findCopyPart(window_.get());
  return copyPart_ != nullptr;
}

bool Window::showsParts() { return canShowParts() && !resized_ && swappedAt_ == pixels(); }

// What is not shown leaves the window as it was; the next picture is then shown whole.
void Window::present(std::span<const Rect> pixels) {
  if (!copyPart_) return;
  const x11::Shown shown = x11::showParts(window_.get(), copyPart_, swappedAt_, pixels);
  if (shown != x11::Shown::refused) refusals_ = 0;
  if (shown == x11::Shown::yes) return;
  resized_ = damaged_ = true;
  if (shown == x11::Shown::resized || ++refusals_ < refusalsTolerated) return;
  log::warning("Showing the whole picture from now on");
  copyPart_ = nullptr;
}

}  // namespace mt
