// The game in a real X window, with a window manager or without: after each way that the window can change,
// the X screen shows at the window's inside just what the game's own whole redraw of that moment shows, and
// the picture is never kept in a texture.
// tests/onscreen/run starts the X server, and a window manager for the later runs.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Error.h"
#include "engine/render/Display.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "onscreen/XScreen.h"
#include "playtest/Driver.h"
#include "support/PictureGap.h"

namespace mt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Of 255, in any channel.
constexpr int tolerance = 1;
// A window manager may answer in several moves, so the window counts as settled only once it has been still
// for this long and for these many frames.
constexpr auto calmTime = 150ms;
constexpr int calmFrames = 5;
constexpr auto settleLimit = 30s;  // for a loaded machine
constexpr int dragSteps = 30;

// Without a scale on X, the game's pixels are the window's points.
Place sized(int width, int height) { return {0, 0, width, height, true}; }
bool sameSize(const Place& a, const Place& b) { return a.width == b.width && a.height == b.height; }

// Through sizes of every shape, ending at the last.
Place dragged(int step) { return sized(800 + step * 15, 450 + step * 9 + step % 4 * 5); }

void run(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw Error("{} failed", command);
}

class ShownPicture : public testing::Test {
 protected:
  explicit ShownPicture(bool fullscreen = false)
      : game({.scene = "MainMenu", .window = true, .fullscreen = fullscreen}) {}

  // What the window system has done by the time that the window has settled, given where it was before.
  using Done = std::function<bool(const Place& before, const Place& now)>;

  struct Step {
    std::string name;
    std::function<void()> act;
    Done done;
    bool seen = true;  // whether the window shows then
  };

  static Done is(const Place& size) {
    return [=](const Place&, const Place& now) { return now.viewable && sameSize(now, size); };
  }
  static Done unchanged() {
    return [](const Place& before, const Place& now) { return now == before; };
  }

  Place place() const { return x.inside(window); }
  std::function<void()> wm(const std::string& arguments) const {
    return [id = window, arguments] { run(fmt::format("wmctrl -i -r {:#x} {}", id, arguments)); };
  }

  // Plays frames until the window system has done what was asked, and the game has read every event that
  // the X server sent it, still and for a while.
  void settle(const Step& step, const Place& before) {
    const auto began = Clock::now();
    auto calmSince = began;
    int calm = 0;
    Place last = place();
    while (calm < calmFrames || Clock::now() - calmSince < calmTime) {
      if (Clock::now() - began > settleLimit)
        throw Error("{}: no settled window within {} s; it is {}x{}", step.name, settleLimit.count(),
                    last.width, last.height);
      game.step();
      const bool caughtUp = x.gameCaughtUp();
      const Place now = place();
      if (caughtUp && now == last && step.done(before, now)) {
        ++calm;
      } else {
        calm = 0;
        calmSince = Clock::now();
      }
      last = now;
    }
  }

  void writePictures(const std::string& step, const Bitmap& shown, const Bitmap& redrawn,
                     std::string& names) const {
    const std::string stem = fmt::format("onscreen-{}-{}", managed ? "managed" : "bare", step);
    const auto write = [&](const std::string& kind, const Bitmap& picture) {
      const std::string file = std::filesystem::absolute(fmt::format("{}-{}.png", stem, kind));
      writePng(file, picture);
      names += "\n  " + file;
    };
    write("screen", shown);
    write("redrawn", redrawn);
    if (shown.width == redrawn.width && shown.height == redrawn.height)
      write("difference", differenceBetween(shown, redrawn, tolerance, false));
  }

  // The inside of the window on the X screen against the game's whole redraw of its last frame.
  void compare(const std::string& step) {
    x.gameCaughtUp();
    const Place now = place();
    const Bitmap shown = x.grab(now);
    const Bitmap redrawn = Display::get().redrawKept();
    const Vec2 size = screen::size();
    std::string names;
    if (size != Vec2(now.width, now.height) || redrawn.width != now.width || redrawn.height != now.height) {
      writePictures(step, shown, redrawn, names);
      ADD_FAILURE() << fmt::format(
          "{}: the window is {}x{}, but the game takes it for {}x{} and last drew {}x{}{}", step, now.width,
          now.height, size.x, size.y, redrawn.width, redrawn.height, names);
      return;
    }
    const Gap gap = gapBetween(shown, redrawn, false);
    if (gap.most > tolerance) {
      writePictures(step, shown, redrawn, names);
      ADD_FAILURE() << fmt::format(
          "{}: the screen is {} off the game's picture at {}, {} from the bottom left{}", step, gap.most,
          gap.x, gap.y, names);
    }
  }

  // Each step, then a comparison, from the title once it has come in. Every frame is drawn into the window's
  // own buffer, also while the window takes up a change of size: drawn into a texture, every program would be
  // made again for the texture's kind of pixels, which holds up the first picture.
  void play(const std::vector<Step>& steps) {
    ASSERT_TRUE(Display::get().window()->canShowParts()) << "X's window shows no parts of its buffer";
    int frames = 0, framesInTexture = 0;
    game.afterFrame = [&] {
      ++frames;
      if (!Display::get().picture().pixels.empty()) ++framesInTexture;
    };
    game.until("scene MainMenu");  // and the cover has gone
    game.wait(2);
    for (const Step& step : steps) {
      const Place before = place();
      step.act();
      settle(step, before);
      if (step.seen) compare(step.name);
      // The game copes with a refusal by showing the next picture whole, but it has asked for what is not
      // there.
      if (game.logged("The window system refused")) {
        ADD_FAILURE() << step.name << ": the window system refused a call";
        game.forgetLog();
      }
    }
    game.finish();
    EXPECT_EQ(framesInTexture, 0) << "frames that kept their picture in a texture, of " << frames;
  }

  XScreen x;
  Driver game;
  const unsigned long window = x.gameWindow();
  const bool managed = x.managed();
};

TEST_F(ShownPicture, IsTheGamesOwnAfterEveryChange) {
  const Place full = x.screen(), end = dragged(dragSteps);
  // Without a window manager, asking one for a change does nothing.
  const auto orNothing = [&](const Done& done) { return managed ? done : unchanged(); };
  const std::vector<Step> steps{
      {"opened", [] {}, unchanged()},
      {"resized-by-game", [] { screen::resize(960, 540); }, is(sized(960, 540))},
      {"grown", [&] { x.resize(window, 1440, 810); }, is(sized(1440, 810))},
      {"shrunk", [&] { x.resize(window, 800, 450); }, is(sized(800, 450))},
      {"dragged",
       [&] {
         for (int step = 1; step <= dragSteps; ++step) {
           x.resize(window, dragged(step).width, dragged(step).height);
           game.step();
         }
       },
       is(end)},
      {"maximised", wm("-b add,maximized_vert,maximized_horz"),
       orNothing(
           [&](const Place&, const Place& now) { return now.width > end.width && now.height > end.height; })},
      {"unmaximised", wm("-b remove,maximized_vert,maximized_horz"), is(end)},
      {"full-screen-by-wm", wm("-b add,fullscreen"), orNothing(is(full))},
      {"windowed-by-wm", wm("-b remove,fullscreen"), is(end)},
      {"minimised", [&] { run(fmt::format("xdotool windowminimize {}", window)); },
       orNothing([](const Place&, const Place& now) { return !now.viewable; }), !managed},
      {"restored", [&] { run(fmt::format("wmctrl -i -a {:#x}", window)); }, is(end)},
      {"uncovered",
       [&] {
         const Place inside = place();
         const Bitmap uncovered = x.grab(inside);
         x.cover(
             {inside.x + inside.width / 2, inside.y + inside.height / 3, inside.width, inside.height / 3});
         EXPECT_GT(gapBetween(x.grab(inside), uncovered, false).most, tolerance)
             << "the cover does not show, so the screen is not what is compared";
         x.uncover();
       },
       unchanged()},
      {"full-screen-by-game", [] { screen::setFullscreen(true); }, is(full)},
      {"windowed-by-game", [] { screen::setFullscreen(false); }, is(end)},
  };
  play(steps);
}

// As --fullscreen opens it, and back to the place that it would have opened at.
class FromFullScreen : public ShownPicture {
 protected:
  FromFullScreen() : ShownPicture(true) {}
};

TEST_F(FromFullScreen, ShownPictureIsTheGamesOwn) {
  play({{"opened-full-screen", [] {}, is(x.screen())},
        {"windowed-by-game", [] { screen::setFullscreen(false); },
         [&](const Place&, const Place& now) { return now.viewable && now.width < x.screen().width; }}});
}

}  // namespace
}  // namespace mt
