#include "shell/fades/ScreenFader.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "playtest/Driver.h"

namespace mt {
namespace {

// The splash's own wiring: the fader opens the scene, and the timer asks it to close.
TEST(ScreenFader, TheSplashOpensThenClosesIntoTheNextSceneOnGameTime) {
  const struct {
    float timeScale;
    float fadeSpeed;
    float loadsAt;       // game seconds
    float blackAtClose;  // the cover's alpha when the timer asks it to close
  } cases[] = {
      {1, 1.5f, 3.5f, 0},  // open in 1.5 s, hold, close from 2 s
      {2, 1.5f, 3.5f, 0},  // the same in half the real time
      {1, 3, 5, 1 / 3.f},  // asked to close while still opening: it turns back from where it is
  };
  for (const auto& [timeScale, fadeSpeed, loadsAt, blackAtClose] : cases) {
    Driver game({.scene = ""});
    scenes::loadText(fmt::format(R"(
- {{name: Splash, ScreenFader: {{FadeImage: Cover, fadeSpeed: {}}}, SplashScreen: {{screenFader: ., levelToLoad: Blank}}}}
- {{use: ui/Canvas, children: [{{name: Cover, Image: {{color: black}}}}]}})",
                                 fadeSpeed),
                     "Splash");
    time::setScale(timeScale);
    const Image& cover = *findObject("Cover")->get<Image>();
    const int framesToClose = roundToInt(2 / (Driver::frameTime * timeScale));
    int frames = 0;
    for (; scenes::active() == "Splash" && frames < 1000; ++frames) {
      if (frames == framesToClose) {
        EXPECT_NEAR(cover.color.a, blackAtClose, 0.02f) << fadeSpeed;
        EXPECT_EQ(cover.object().active(), blackAtClose > 0) << fadeSpeed;
      }
      game.step();
    }
    // The load itself comes in the frame after the fade.
    EXPECT_NEAR(float(frames) * Driver::frameTime * timeScale, loadsAt, 0.07f)
        << timeScale << " " << fadeSpeed;
  }
}

}  // namespace
}  // namespace mt
