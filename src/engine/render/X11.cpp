#include "engine/render/X11.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

// Last, since X's headers define common words.
#include <SDL_syswm.h>

namespace mt::x11 {
namespace {

// How long a window manager has to answer a request to move, how long the window then has to stay put, and
// how many times the manager is asked. The window is looked at often, as this holds up the first picture.
constexpr Uint64 answerWait = 500;  // ms
constexpr Uint64 stillFor = 6;      // ms
constexpr Uint32 lookEvery = 2;     // ms
constexpr int moveTries = 3;

// Borrowed from SDL, which loads it itself, rather than linked.
struct Xlib {
  template <typename Function>
  Function* find(const char* name) const {
    return library ? reinterpret_cast<Function*>(SDL_LoadFunction(library, name)) : nullptr;
  }
  void* library = SDL_LoadObject("libX11.so.6");  // stays loaded, as SDL keeps it so
  decltype(&XInternAtom) atom = find<decltype(XInternAtom)>("XInternAtom");
  decltype(&XGetWindowProperty) property = find<decltype(XGetWindowProperty)>("XGetWindowProperty");
  decltype(&XFree) release = find<decltype(XFree)>("XFree");
  decltype(&XSetErrorHandler) setErrorHandler = find<decltype(XSetErrorHandler)>("XSetErrorHandler");
  decltype(&XGetErrorText) describe = find<decltype(XGetErrorText)>("XGetErrorText");
  decltype(&XSync) sync = find<decltype(XSync)>("XSync");
  decltype(&XMoveResizeWindow) moveResize = find<decltype(XMoveResizeWindow)>("XMoveResizeWindow");
  decltype(&XGetGeometry) geometry = find<decltype(XGetGeometry)>("XGetGeometry");
  decltype(&XTranslateCoordinates) translate = find<decltype(XTranslateCoordinates)>("XTranslateCoordinates");
  decltype(&XMoveWindow) move = find<decltype(XMoveWindow)>("XMoveWindow");
};

const Xlib& xlib() {
  static const Xlib xlib;
  return xlib;
}

struct Errors {
  XErrorHandler previous = nullptr;
  bool caught = false;
  const char* doing = nullptr;
  std::vector<std::string> pending;
};
Errors errors;

int keepError(::Display* display, XErrorEvent* event) {
  char text[160] = "";
  if (xlib().describe) xlib().describe(display, event->error_code, text, sizeof text);
  errors.pending.push_back(fmt::format("{} (request {}.{}) {}", text, event->request_code, event->minor_code,
                                       errors.doing ? errors.doing : "in the window system's own work"));
  return 0;
}

std::optional<SDL_SysWMinfo> systemOf(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return system;
}

// The 32-bit items of a property of an X window, such as atoms or windows; none where it has none.
std::vector<unsigned long> propertyOf(::Display* display, ::Window window, const char* name) {
  const Xlib& x = xlib();
  std::vector<unsigned long> items;
  if (!x.atom || !x.property || !x.release) return items;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  if (x.property(display, window, x.atom(display, name, False), 0, 64, False, AnyPropertyType, &type, &format,
                 &count, &left, &data) == Success &&
      format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  if (data) x.release(data);
  return items;
}

// The inside's origin taken to the root window: a round trip, so what the server has now, whatever news of it
// is still on the way.
std::optional<glm::ivec2> insideOf(::Display* display, ::Window window) {
  int x = 0, y = 0;
  ::Window child = None;
  if (!xlib().translate ||
      !xlib().translate(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
    return std::nullopt;
  }
  return glm::ivec2(x, y);
}

// Where the inside is once the manager has answered a request to move it from there: moved, then still for a
// moment. Or where it is when the wait is over.
std::optional<glm::ivec2> answered(::Display* display, ::Window window, glm::ivec2 from) {
  const Uint64 until = SDL_GetTicks64() + answerWait;
  std::optional<glm::ivec2> last = from;
  std::optional<Uint64> stillSince;  // once moved
  while (SDL_GetTicks64() < until) {
    SDL_Delay(lookEvery);
    const std::optional<glm::ivec2> now = insideOf(display, window);
    if (!now) return now;
    if (now != last) stillSince = now != from ? std::optional(SDL_GetTicks64()) : std::nullopt;
    if (stillSince && SDL_GetTicks64() - *stillSince >= stillFor) return now;
    last = now;
  }
  return last;
}

}  // namespace

// SDL hears when the manager maximises the window, but not when it has the window fill the screen.
Manager askManager(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> system = systemOf(window);
  if (!system) return {};
  ::Display* display = system->info.x11.display;
  const std::vector<unsigned long> states = propertyOf(display, system->info.x11.window, "_NET_WM_STATE");
  const auto says = [&](const char* state) {
    return xlib().atom && std::ranges::find(states, xlib().atom(display, state, False)) != states.end();
  };
  return {!propertyOf(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK").empty(),
          says("_NET_WM_STATE_MAXIMIZED_VERT") && says("_NET_WM_STATE_MAXIMIZED_HORZ"),
          says("_NET_WM_STATE_FULLSCREEN")};
}

void moveInside(SDL_Window* window, const Rect& area) {
  const std::optional<SDL_SysWMinfo> system = systemOf(window);
  if (!system || !xlib().moveResize) return;
  xlib().moveResize(system->info.x11.display, system->info.x11.window, int(area.x), int(area.y),
                    unsigned(area.width), unsigned(area.height));
}

std::optional<glm::ivec2> insideAt(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> system = systemOf(window);
  if (!system) return std::nullopt;
  return insideOf(system->info.x11.display, system->info.x11.window);
}

// A manager that keeps to the window's gravity puts the frame's corner where the window asks to be, another
// the inside: the first request allows for the frame the manager says it draws, each next one for how far the
// last one landed off.
bool placeInside(SDL_Window* window, glm::ivec2 at) {
  const std::optional<SDL_SysWMinfo> system = systemOf(window);
  if (!system || !xlib().move || !xlib().sync) return false;
  ::Display* display = system->info.x11.display;
  const ::Window inside = system->info.x11.window;
  const std::vector<unsigned long> frame =
      propertyOf(display, inside, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
  glm::ivec2 asked = at - (frame.size() == 4 ? glm::ivec2(frame[0], frame[2]) : glm::ivec2(0));
  std::optional<glm::ivec2> now = insideOf(display, inside);
  for (int tries = 0; now && *now != at && tries < moveTries; ++tries) {
    xlib().move(display, inside, asked.x, asked.y);
    xlib().sync(display, False);
    const glm::ivec2 from = *now;
    now = answered(display, inside, from);
    if (now == from) break;  // refused
    if (now) asked += at - *now;
  }
  return true;
}

void catchErrors(SDL_Window* window) {
  if (errors.caught || !systemOf(window) || !xlib().setErrorHandler || !xlib().sync) return;
  errors.previous = xlib().setErrorHandler(keepError);
  errors.caught = true;
}

void releaseErrors() {
  reportErrors();
  if (errors.caught) xlib().setErrorHandler(errors.previous);
  errors = {};
}

void doing(const char* what) { errors.doing = what; }

bool reportErrors() {
  for (const std::string& error : errors.pending) {
    log::warning("The window system refused a call: {}", error);
  }
  return !std::exchange(errors.pending, {}).empty();
}

CopyPart findCopyPart(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> system = systemOf(window);
  if (!system) return nullptr;
  const auto context = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto extensions =
      reinterpret_cast<const char* (*)(void*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* names = context && context() && extensions ? extensions(system->info.x11.display, 0) : nullptr;
  if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) {
    return nullptr;
  }
  return reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
}

Shown showParts(SDL_Window* window, CopyPart copy, Vec2 size, std::span<const Rect> pixels) {
  const std::optional<SDL_SysWMinfo> system = systemOf(window);
  if (!system) return Shown::refused;
  ::Display* display = system->info.x11.display;
  // The buffer takes the window's size only at a swap, and a part of it that is not there is an error.
  ::Window root;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!xlib().geometry ||
      !xlib().geometry(display, system->info.x11.window, &root, &x, &y, &width, &height, &border, &depth) ||
      Vec2(width, height) != size) {
    return Shown::resized;
  }
  doing("while showing part of the picture");
  for (const Rect& rect : pixels) {
    copy(display, system->info.x11.window, int(rect.x), int(rect.y), int(rect.width), int(rect.height));
  }
  // So that a refusal is known before the next frame.
  if (xlib().sync) xlib().sync(display, False);
  doing(nullptr);
  return reportErrors() ? Shown::refused : Shown::yes;
}

}  // namespace mt::x11
