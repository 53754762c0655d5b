#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace mt {

// An area of the X screen in pixels from its top left, as the X server has it.
struct Place {
  int x = 0, y = 0, width = 0, height = 0;
  bool viewable = false;
  bool operator==(const Place&) const = default;
};

// The X server that the game's window is on, through a connection of this program's own, as another client
// would see it. Window ids are X's.
class XScreen {
 public:
  XScreen();  // throws Error when there is no X display
  ~XScreen();

  Place screen() const;
  // Whether a window manager says that it runs.
  bool managed() const;

  // The game's window, and the inside of it on the screen.
  unsigned long gameWindow() const;
  Place inside(unsigned long window) const;
  // Until the server has taken all that the game has sent it, and the game has read each event that that
  // brought. False when events wait for the game.
  bool gameCaughtUp() const;

  // Asks for it as a client other than the game would; a window manager may have a say.
  void resize(unsigned long window, int width, int height);
  // Straight from the screen, as the player sees it; from the bottom left, like the game's pictures. The area
  // has to lie on the screen.
  Bitmap grab(const Place& area) const;

  // A plain window of one colour over that area, which no window manager moves, above all others. Returns
  // once it shows, or after a while when it does not.
  void cover(const Place& area);
  void uncover();

 private:
  struct Connection;
  std::unique_ptr<Connection> x_;
};

}  // namespace mt
