#include "tilegames/dungeon/Game3.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/fades/ScreenFader.h"
#include "state/saving/PlayerPrefHelper.h"
#include "tilegames/drosk/patterns/PatternLoader.h"
#include "tilegames/drosk/patterns/PatternSettings.h"
#include "tilegames/dungeon/DungeonScreens.h"

namespace mt {
namespace {

constexpr std::string_view bestFloorKey = "Highscore";
constexpr float soundInTime = 0.65f, soundOutTime = 0.5f;  // seconds

// The cabinet's own knob. It works through the listener's fade, which ends with the scene, so the game's
// volume is never touched.
RunState<float> initialAudioListenerSound(1);

void StopAudioWhileLevelTransition(const Object& oldFloor) {
  for (AudioSource* sound : oldFloor.getAllInChildren<AudioSource>()) sound->stop();
}

}  // namespace

REGISTER_COMPONENT(Game3);

void Game3::describe(Type<Game3>& type) {
  type.inherit<TileGame>()
      .field("player", &Game3::player, required)
      .field("playerLives", &Game3::playerLives)
      .field("flipVerticalInput", &Game3::flipVerticalInput)
      .field("flipHorizontalInput", &Game3::flipHorizontalInput)
      .field("levels", &Game3::levels)
      .field("view", &Game3::view)
      .field("patternContainers", &Game3::patternContainers, required)
      .field("screens", &Game3::screens, required)
      .field("screenFader", &Game3::screenFader, required)
      .field("minGameTitleDisplayTime", &Game3::minGameTitleDisplayTime)
      .field("interFloorTransitionDuration", &Game3::interFloorTransitionDuration)
      .field("patternTransitionAmount", &Game3::patternTransitionAmount)
      .field("floor", &Game3::floor)
      .method("StartGame", &Game3::StartGame)
      .method("NextLevel", &Game3::NextLevel)
      .method("PlayerLifeLost", &Game3::PlayerLifeLost)
      .method("PlayerDead", &Game3::PlayerDead)
      .method("RestartGame", &Game3::RestartGame)
      .method("ResetHighscore", &Game3::ResetHighscore)
      .method("SetGameVolume", &Game3::SetGameVolume);
}

int Game3::GetHighScore(int currentScore) {
  const int best = PlayerPrefHelper::GetInt(bestFloorKey, 0);
  if (best >= currentScore) return best;
  PlayerPrefHelper::SetInt(bestFloorKey, currentScore);
  PlayerPrefHelper::Save();
  return currentScore;
}

void Game3::onStart() {
  audio::setFade(0);
  *DROSKCharacterController::flipVerticalInput = flipVerticalInput;
  *DROSKCharacterController::flipHorizontalInput = flipHorizontalInput;
  initialCameraPosition = Camera::main()->transform().position();
  PatternLoader::instance()->LoadPatterns();

  showGold();
  screens->showTitle(GetHighScore(0));
  screens->showFloor(floor);
  screens->volumeSlider->setValueQuietly(*initialAudioListenerSound);
  screens->debugText->text = PatternSettings::get().patternPath;
  if (!PatternSettings::get().patternPath.empty()) after(minGameTitleDisplayTime, [this] { ShowGameMenu(); });
}

void Game3::onDestroy() {
  *DROSKCharacterController::flipVerticalInput = *DROSKCharacterController::flipHorizontalInput = false;
}

void Game3::SpawnIntroductoryPattern() {
  CreateFloor({PatternLoader::instance()->GetIntroductoryPattern()});
  activeCharacter = player.spawn(currentFloor(), *patternContainers[currentPatternContainer]);
  activeCharacter->lives = playerLives;
  initialCharacterZPosition = activeCharacter->transform().position().z;
}

void Game3::ShowGameMenu() {
  SpawnIntroductoryPattern();
  Camera::main()->transform().setPosition(view.at(0));
  screens->showMenu();
  FadeSoundIn(soundInTime);
}

void Game3::StartGame() {
  activeCharacter->activate = true;
  playButtonSound();
  screens->showPlay();
}

// At the origin, where the camera is fitted to it.
void Game3::CreateFloor(const std::vector<Asset<Pattern>>& patterns) {
  PatternRow& row = floors_[currentPatternContainer];
  Transform& container = *patternContainers[currentPatternContainer];
  container.setPosition({});
  for (const auto& pattern : patterns) row.append(pattern, container);
  view.SetupCamera(*Camera::main(), initialCameraPosition + axis::forward * row.endZ() / 2.0f,
                   row.tilePositions());
}

void Game3::NextLevel() { start(changeFloor()); }

Sequence Game3::changeFloor() {
  const int old = std::exchange(currentPatternContainer, 1 - currentPatternContainer);
  Transform& leaving = *patternContainers[old];
  Transform& coming = *patternContainers[currentPatternContainer];
  const float distance = patternTransitionAmount * tileSize();
  interFloorTransition = true;
  CreateFloor(levels.choose(*PatternLoader::instance(), floor++));
  coming.setPosition(axis::forward * distance);
  StopAudioWhileLevelTransition(leaving.object());

  const Easing slide(Ease::InOutBack, 1);
  tween::moveLocalAxis(leaving, 2, -distance, interFloorTransitionDuration, slide);
  const Tween arrival = tween::moveLocalAxis(coming, 2, 0, interFloorTransitionDuration, slide);
  co_await seconds(interFloorTransitionDuration / 2);
  MoveCharacter();
  co_await arrival;
  ClearPrevPattern();
}

void Game3::ClearPrevPattern() {
  floors_[1 - currentPatternContainer].clear();
  currBoardProgressRate = 0;
  interFloorTransition = false;
  if (!activeCharacter) return;
  initialCharacterZPosition = activeCharacter->transform().position().z;
  activeCharacter->activate = true;
}

void Game3::MoveCharacter() {
  if (activeCharacter) activeCharacter->placeAt(currentFloor().startPosition());
  Camera::main()->transform().setPosition(view.at(0));
  screens->showFloor(floor);
  GetHighScore(floor);  // also for a player who leaves without dying
}

void Game3::onLateUpdate() {
  constexpr float panRate = 0.75f;  // a second
  if (!activeCharacter || !view.floorOverflowsCameraBounds || interFloorTransition) return;
  const float advanced =
      std::max(activeCharacter->transform().position().z - initialCharacterZPosition, 0.0f);
  currBoardProgressRate =
      lerp(currBoardProgressRate, advanced / currentFloor().endZ(), panRate * time::delta());
  Camera::main()->transform().setPosition(view.at(currBoardProgressRate));
}

void Game3::PlayerLifeLost(int currentLives) { screens->showLives(currentLives); }
void Game3::PlayerDead() { screens->showGameOver(floor, GetHighScore(floor)); }

void Game3::RestartGame() {
  time::setScale(1);
  screenFader->EndScene("Game3");
  FadeSoundOut(soundOutTime);
}

void Game3::ResetHighscore() {
  PlayerPrefHelper::SetInt(bestFloorKey, 0);
  screens->showBest(0);
}

void Game3::SetGameVolume(float currentVolume) {
  tween::cancel(object());
  audio::setFade(*initialAudioListenerSound = currentVolume);
}

void Game3::FadeSoundIn(float fadeTime) { fadeSound(*initialAudioListenerSound, fadeTime); }

void Game3::fadeSound(float to, float fadeTime) {
  tween::cancel(object());
  tween::value(*this, audio::fade(), to, fadeTime, audio::setFade);
}

}  // namespace mt
