// A window that can show parts of its drawing buffer has the picture drawn there in every frame, also while
// it takes up a change of size: drawn into a texture, every program would be made again for the texture's
// kind of pixels, which makes the first picture late.

#include <gtest/gtest.h>

#include <utility>

#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "onscreen/XScreen.h"
#include "playtest/Driver.h"

namespace mt {
namespace {

TEST(KeptPicture, IsInTheWindowsBufferThroughChangesOfSize) {
  XScreen x;
  int framesInTexture = 0, frames = 0;
  Driver game({.scene = "MainMenu", .window = true});
  ASSERT_TRUE(Display::get().window()->canShowParts()) << "X's window shows no parts of its buffer";
  game.afterFrame = [&] {
    ++frames;
    if (!Display::get().picture().pixels.empty()) ++framesInTexture;
  };
  const unsigned long window = x.gameWindow();
  // Until X has the window at that size and the game has read every event of it, then a few frames more.
  const auto reach = [&](int width, int height) {
    game.until([&] {
      const Place now = x.inside(window);
      return x.gameCaughtUp() && now.width == width && now.height == height;
    });
    game.step(5);
  };
  game.until("scene MainMenu");
  screen::resize(960, 540);
  reach(960, 540);
  for (const auto& [width, height] : {std::pair(1440, 810), std::pair(800, 450), std::pair(1001, 563)}) {
    x.resize(window, width, height);
    reach(width, height);
  }
  for (int step = 1; step <= 10; ++step) {
    x.resize(window, 800 + step * 31, 450 + step * 17);
    game.step();
  }
  reach(1110, 620);
  game.finish();
  EXPECT_EQ(framesInTexture, 0) << "of " << frames << " frames";
}

}  // namespace
}  // namespace mt
