/*
 * Looks at the game's window from outside, over a second connection to the X server. The game's
 * own connection, found through SDL, serves only to learn the window's id and to tell whether the
 * game has caught up. A caller asks for a change, steps the game until gameCaughtUp() holds and
 * inside() gives the expected place, then passes that place to grab(). The one state that changes
 * between calls is the cover window, which is replaced or removed but never doubled.
 */
#include "onscreen/XScreen.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Error.h"

// Last, since X's headers define common words.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace mt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto coverLimit = 5s;  // for a loaded machine

SDL_SysWMinfo gameSystem() {
  SDL_SysWMinfo system;
  // SDL reads the version to know which layout of the struct the caller has, and the call fails
  // without it.
  SDL_VERSION(&system.version);
  // The window of the GL context that is current on the calling thread, so the game must have
  // opened it and be drawing on this thread.
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window || !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
    throw Error("The game has no window on X");
  return system;
}

// The channel that a mask of the visual selects, as eight bits.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  const int width = std::popcount(mask);
  const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
  // Wide channels drop their low bits: 1023 of ten bits gives 1023 >> 2 = 255. Narrow ones are
  // stretched so that full stays full: with mask 0xf800, 31 gives 255 and 16 gives 16 * 255 / 31 =
  // 131. The mask needs at least one bit.
  return std::uint8_t(width >= 8 ? value >> (width - 8) : value * 255 / ((1ul << width) - 1));
}

// Whether each pixel of that area of the screen has that value.
bool filled(::Display* display, ::Window root, const Place& area, unsigned long pixel) {
  // The area has to lie on the screen, or the server answers with an error; cover() cuts it to fit
  // first.
  XImage* image = XGetImage(display, root, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  if (!image) return false;
  bool filled = true;
  for (int y = 0; filled && y < area.height; ++y) {
    for (int x = 0; filled && x < area.width; ++x) filled = XGetPixel(image, x, y) == pixel;
  }
  XDestroyImage(image);
  return filled;
}

}  // namespace

// Defined here so that the header needs none of X's names. A cover of 0 means that there is none,
// as X gives no window that id.
struct XScreen::Connection {
  ::Display* display;
  ::Window root;
  ::Window cover = 0;
};

XScreen::XScreen() {
  ::Display* display = XOpenDisplay(nullptr);
  if (!display) throw Error("There is no X display");
  x_ = std::make_unique<Connection>(Connection{display, DefaultRootWindow(display)});
}

XScreen::~XScreen() {
  // Needs the connection, so it comes before the close.
  uncover();
  XCloseDisplay(x_->display);
}

Place XScreen::screen() const {
  // Xlib keeps these sizes from when the connection was opened.
  const int number = DefaultScreen(x_->display);
  return {0, 0, DisplayWidth(x_->display, number), DisplayHeight(x_->display, number), true};
}

bool XScreen::managed() const {
  // By the window manager convention, a running manager puts the id of a window of its own in this
  // property of the root window.
  const Atom check = XInternAtom(x_->display, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* value = nullptr;
  // A missing property is also a Success, with no items, so the count decides.
  const bool found = XGetWindowProperty(x_->display, x_->root, check, 0, 1, False, XA_WINDOW, &type, &format,
                                        &count, &after, &value) == Success &&
                     count == 1;
  if (value) XFree(value);
  return found;
}

// Window ids hold for the whole server, so one from the game's connection can be used on this one.
unsigned long XScreen::gameWindow() const { return gameSystem().info.x11.window; }

Place XScreen::inside(unsigned long window) const {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(x_->display, window, &attributes)) throw Error("No window {:#x}", window);
  Place place{0, 0, attributes.width, attributes.height, attributes.map_state == IsViewable};
  ::Window child;
  // The attributes give a position relative to the parent, which may be a manager's frame, so the
  // place on the screen is asked for separately.
  XTranslateCoordinates(x_->display, window, x_->root, 0, 0, &place.x, &place.y, &child);
  return place;
}

bool XScreen::gameCaughtUp() const {
  ::Display* game = gameSystem().info.x11.display;
  // Waits until the server has handled the game's requests, by when the events they caused have
  // arrived. False keeps those events in the queue for the game to read.
  XSync(game, False);
  return XPending(game) == 0;
}

void XScreen::resize(unsigned long window, int width, int height) {
  XResizeWindow(x_->display, window, width, height);
  // Sends the request without waiting for its effect; otherwise it could sit in Xlib's buffer.
  XFlush(x_->display);
}

Bitmap XScreen::grab(const Place& area) const {
  const Place all = screen();
  // Checked here because X would report it through its error handler, which by default ends the
  // program.
  if (area.x < 0 || area.y < 0 || area.x + area.width > all.width || area.y + area.height > all.height ||
      area.width < 1 || area.height < 1) {
    throw Error("{}x{} at {}, {} does not lie on the {}x{} screen", area.width, area.height, area.x, area.y,
                all.width, all.height);
  }
  XImage* image =
      XGetImage(x_->display, x_->root, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  if (!image) throw Error("The X server gave no picture of the screen");
  const Visual* visual = DefaultVisual(x_->display, DefaultScreen(x_->display));
  Bitmap bitmap(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // X counts rows from the top and the bitmap from the bottom: in a picture 450 high, row 0
      // goes to row 449.
      bitmap.at(x, area.height - 1 - y) = {channel(pixel, visual->red_mask),
                                           channel(pixel, visual->green_mask),
                                           channel(pixel, visual->blue_mask), 255};
    }
  }
  XDestroyImage(image);
  return bitmap;
}

void XScreen::cover(const Place& area) {
  uncover();
  const Visual* visual = DefaultVisual(x_->display, DefaultScreen(x_->display));
  XSetWindowAttributes attributes{};
  // Keeps a window manager from placing, framing or holding back the window.
  attributes.override_redirect = True;
  // Full red and blue with no green, already as a pixel value, so filled() can compare it with the
  // screen directly.
  attributes.background_pixel = visual->red_mask | visual->blue_mask;
  x_->cover = XCreateWindow(x_->display, x_->root, area.x, area.y, area.width, area.height, 0, CopyFromParent,
                            InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(x_->display, x_->cover);
  // Where a window manager has the server composite the screen, a window shows only once the server is idle,
  // and a manager may stack its own windows over any other: so this raises it until it shows, for a while.
  const Place all = screen();
  // The area may reach past the screen, and only the part on it can be read back. On a screen 1280
  // wide, an area at 900 that is 800 wide is checked over 380.
  const int left = std::max(area.x, 0), top = std::max(area.y, 0);
  const Place shown{left, top, std::min(area.x + area.width, all.width) - left,
                    std::min(area.y + area.height, all.height) - top, true};
  for (const auto until = Clock::now() + coverLimit; Clock::now() < until;) {
    XRaiseWindow(x_->display, x_->cover);
    XSync(x_->display, False);
    if (filled(x_->display, x_->root, shown, attributes.background_pixel)) return;
    std::this_thread::sleep_for(10ms);
  }
}

void XScreen::uncover() {
  if (!x_->cover) return;
  // The id is cleared as it is used, so a second call does nothing. The sync has the server finish
  // before the game's connection is asked for events, since two connections have no order between
  // them.
  XDestroyWindow(x_->display, std::exchange(x_->cover, 0));
  XSync(x_->display, False);
}

}  // namespace mt
