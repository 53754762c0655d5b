#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

class Image;

// Opens a scene out of black, and ends it in black.
class ScreenFader : public Component {
 public:
  static void describe(Type<ScreenFader>& type);

  // Then loads that scene, without the swipe.
  void EndScene(const std::string& sceneName);

  Ref<Image> FadeImage;
  float fadeSpeed = 1.5f;  // seconds for one fade

 private:
  void onStart() override;
  Sequence fadeTo(Color target);
  Sequence open();
  Sequence close();

  std::string loadLevelName;
};

// Ends the splash when its time is up.
class SplashScreen : public Component {
 public:
  static void describe(Type<SplashScreen>& type);

  void SplashScreenDone() { screenFader->EndScene(levelToLoad); }

  Ref<ScreenFader> screenFader;
  std::string levelToLoad;
  float splashScreenTime = 2;  // seconds

 private:
  void onStart() override { after(splashScreenTime, "SplashScreenDone"); }
};

}  // namespace mt
