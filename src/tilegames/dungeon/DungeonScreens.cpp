#include "tilegames/dungeon/DungeonScreens.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace mt {
namespace {

constexpr float titleAboveMenu = 250, titleOffScreen = 500;  // local y
constexpr float menuOffScreen = -2000;                       // local x
constexpr float menuTime = 0.5f;                             // seconds
constexpr float dimmed = 0.5f;
constexpr float titleSwing = 0.3125f;  // of its drop
const Easing menuEase(Ease::OutBack, 2);

}  // namespace

REGISTER_COMPONENT(DungeonScreens);

void DungeonScreens::describe(Type<DungeonScreens>& type) {
  using Self = DungeonScreens;
  type.field("gameTitle", &Self::gameTitle, required)
      .field("mainMenuOverlay", &Self::mainMenuOverlay, required)
      .field("tapToStartButton", &Self::tapToStartButton, required)
      .field("settingsButton", &Self::settingsButton, required)
      .field("exitButton", &Self::exitButton, required)
      .field("textBestFloorMainMenu", &Self::textBestFloorMainMenu, required)
      .field("textFloor", &Self::textFloor, required)
      .field("floorText", &Self::floorText, required)
      .field("hearts", &Self::hearts, required)
      .field("individualHearts", &Self::individualHearts, required)
      .field("gameOverMenu", &Self::gameOverMenu, required)
      .field("textCurrentFloor", &Self::textCurrentFloor, required)
      .field("textBestFloor", &Self::textBestFloor, required)
      .field("gameSettingsMenu", &Self::gameSettingsMenu, required)
      .field("volumeSlider", &Self::volumeSlider, required)
      .field("debugText", &Self::debugText, required)
      .method("ShowSettings", &Self::ShowSettings)
      .method("HideSettings", &Self::HideSettings);
}

void DungeonScreens::onUpdate() {
  if (!gameSettingsMenu->active() || !input::buttonDown("Cancel")) return;
  input::consume("Cancel");
  HideSettings();
}

void DungeonScreens::moveTitle(float y, float time, Easing easing, float delay) {
  tween::cancel(*gameTitle);
  tween::moveLocalAxis(gameTitle->transform(), 1, y, time, easing).delay(delay);
}

void DungeonScreens::showTitle(int bestFloor) {
  moveTitle(0, 2, Easing(Ease::OutElastic, 1, titleSwing));
  showBest(bestFloor);
}

void DungeonScreens::showMenu() {
  moveTitle(titleAboveMenu, 0.65f, Easing(Ease::InBack, 2), 0.125f);
  HideOverlay(1);
  for (Object* control : {tapToStartButton.get(), settingsButton.get(), exitButton.get()})
    control->setActive(true);
}

void DungeonScreens::showPlay() {
  moveTitle(titleOffScreen, 0.5f, Easing(Ease::InElastic, 1, 4 * titleSwing));
  for (Object* control : {tapToStartButton.get(), settingsButton.get(), exitButton.get()})
    control->setActive(false);
  gameSettingsMenu->setActive(false);  // it may still be sliding out
  textBestFloorMainMenu->object().setActive(false);
  textFloor->setActive(true);
  hearts->setActive(true);
}

void DungeonScreens::showFloor(int floor) { floorText->text = fmt::format("FLOOR {}", floor); }
void DungeonScreens::showBest(int bestFloor) {
  textBestFloorMainMenu->text = fmt::format("BEST {}", bestFloor);
}

void DungeonScreens::showLives(int lives) {
  for (int i = 0; i < int(individualHearts.size()); ++i) individualHearts[i]->setActive(i < lives);
}

void DungeonScreens::showGameOver(int floor, int bestFloor) {
  showLives(0);
  textCurrentFloor->text = std::to_string(floor);
  textBestFloor->text = std::to_string(bestFloor);
  slideIn(*gameOverMenu);
}

void DungeonScreens::ShowSettings() {
  gameTitle->setActive(false);
  tapToStartButton->setActive(false);
  slideIn(*gameSettingsMenu);
}

void DungeonScreens::HideSettings() {
  tween::cancel(*gameSettingsMenu);
  tween::moveLocalAxis(gameSettingsMenu->transform(), 0, menuOffScreen, menuTime, menuEase)
      .onComplete(*this, [this] { gameSettingsMenu->setActive(false); });
  HideOverlay(menuTime);
  gameTitle->setActive(true);
  tapToStartButton->setActive(true);
  ui::select(tapToStartButton);
}

void DungeonScreens::slideIn(Object& menu) {
  menu.setActive(true);
  tween::cancel(menu);
  tween::moveLocalAxis(menu.transform(), 0, 0, menuTime, menuEase);
  tween::cancel(mainMenuOverlay->object());
  mainMenuOverlay->color = colors::clear;
  mainMenuOverlay->takesPointer = true;
  mainMenuOverlay->object().setActive(true);
  tween::field(*mainMenuOverlay, "alpha", dimmed, menuTime, Ease::InOutExpo);
}

void DungeonScreens::HideOverlay(float time) {
  tween::cancel(mainMenuOverlay->object());
  mainMenuOverlay->takesPointer = false;
  tween::field(*mainMenuOverlay, "alpha", 0, time, Ease::InOutExpo).onComplete(*this, [this] {
    mainMenuOverlay->object().setActive(false);
  });
}

}  // namespace mt
