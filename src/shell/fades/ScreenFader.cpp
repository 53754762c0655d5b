/*
 * Fades one image to open a scene and to close it. An empty loadLevelName means that no ending has
 * begun, and both onStart and EndScene go by that. SplashScreen reaches the same ending through a
 * timer.
 */
#include "shell/fades/ScreenFader.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

namespace mt {

REGISTER_COMPONENT(ScreenFader);
REGISTER_COMPONENT(SplashScreen);

void ScreenFader::describe(Type<ScreenFader>& type) {
  type.field("FadeImage", &ScreenFader::FadeImage, required)
      .field("fadeSpeed", &ScreenFader::fadeSpeed)
      .method("EndScene", &ScreenFader::EndScene);
}

void ScreenFader::onStart() {
  // EndScene may have run before this, and an opening fade would then fight the closing one.
  if (loadLevelName.empty()) start(open());
}

void ScreenFader::EndScene(const std::string& sceneName) {
  // A second call replaces the destination but does not restart the fade, as close() reads the
  // name only at its end.
  const bool ending = !std::exchange(loadLevelName, sceneName).empty();
  if (ending) return;
  stopSequences();  // the opening would hide the image half way through
  FadeImage->object().setActive(true);
  start(close());
}

Sequence ScreenFader::fadeTo(Color target) {
  const Color from = FadeImage->color;
  for (float t = 0; t < 1; t += time::delta() / fadeSpeed) {
    FadeImage->color = lerp(from, target, t);
    co_await nextFrame();
  }
  // The loop stops without drawing t = 1, so the exact target is set here.
  FadeImage->color = target;
}

Sequence ScreenFader::open() {
  co_await fadeTo(colors::black.withAlpha(0));
  FadeImage->object().setActive(false);
}

Sequence ScreenFader::close() {
  co_await fadeTo(colors::black);
  scenes::load(loadLevelName);
}

void SplashScreen::describe(Type<SplashScreen>& type) {
  type.field("screenFader", &SplashScreen::screenFader, required)
      .field("levelToLoad", &SplashScreen::levelToLoad)
      .field("splashScreenTime", &SplashScreen::splashScreenTime)
      .method("SplashScreenDone", &SplashScreen::SplashScreenDone);
}

}  // namespace mt
