#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"

namespace mt {

class Image;
class Slider;
class Text;

// The dungeon cabinet's title, settings, HUD and game-over menu.
class DungeonScreens : public Component {
 public:
  static void describe(Type<DungeonScreens>& type);

  void showTitle(int bestFloor);
  void showMenu();
  void showPlay();
  void showFloor(int floor);
  void showLives(int lives);
  void showGameOver(int floor, int bestFloor);
  void showBest(int bestFloor);
  void ShowSettings();
  void HideSettings();

  Ref<Slider> volumeSlider;
  Ref<Text> debugText;

 private:
  void onUpdate() override;
  void moveTitle(float y, float time, Easing easing, float delay = 0);
  void slideIn(Object& menu);
  void HideOverlay(float time);

  Ref<Object> gameTitle, tapToStartButton, settingsButton, exitButton;
  Ref<Object> textFloor, hearts, gameOverMenu, gameSettingsMenu;
  std::vector<Ref<Object>> individualHearts;
  Ref<Image> mainMenuOverlay;
  Ref<Text> textBestFloorMainMenu, floorText, textCurrentFloor, textBestFloor;
};

}  // namespace mt
