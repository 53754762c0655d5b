#pragma once

#include <array>

#include "tilegames/drosk/TileGame.h"
#include "tilegames/drosk/patterns/LevelChooser.h"
#include "tilegames/drosk/patterns/PatternRow.h"
#include "tilegames/dungeon/FloorCamera.h"

namespace mt {

class DungeonScreens;
class ScreenFader;

// The dungeon cabinet: floor after floor, each sliding in as the last slides out, on one set of lives.
class Game3 : public TileGame {
 public:
  static void describe(Type<Game3>& type);
  // The best floor ever reached, which becomes `currentScore` when that is better.
  static int GetHighScore(int currentScore);

  void StartGame();
  void NextLevel();
  void PlayerLifeLost(int currentLives);
  void PlayerDead();
  void RestartGame();
  void ResetHighscore();
  void SetGameVolume(float currentVolume);

  const PatternRow& currentFloor() const { return floors_[currentPatternContainer]; }

  int floor = 1;
  Ref<DROSKPlayerController> activeCharacter;
  FloorCamera view;

 private:
  void onStart() override;
  void onLateUpdate() override;
  void onDestroy() override;

  void SpawnIntroductoryPattern();
  void ShowGameMenu();
  void CreateFloor(const std::vector<Asset<Pattern>>& patterns);
  Sequence changeFloor();
  void MoveCharacter();
  void ClearPrevPattern();
  void FadeSoundIn(float fadeTime);
  void FadeSoundOut(float fadeTime) { fadeSound(0, fadeTime); }
  void fadeSound(float to, float fadeTime);

  PlayerSetup player;
  int playerLives = 3;
  bool flipVerticalInput = true, flipHorizontalInput = true;
  LevelChooser levels;
  std::array<Ref<Transform>, 2> patternContainers;  // used in turn
  Ref<DungeonScreens> screens;
  Ref<ScreenFader> screenFader;
  float minGameTitleDisplayTime = 2;            // seconds
  float interFloorTransitionDuration = 0.875f;  // seconds
  float patternTransitionAmount = 30;           // tiles

  std::array<PatternRow, 2> floors_{PatternRow(PatternRow::Heading::PlusZ),
                                    PatternRow(PatternRow::Heading::PlusZ)};
  int currentPatternContainer = 0;
  bool interFloorTransition = false;
  Vec3 initialCameraPosition;
  float initialCharacterZPosition = 0;
  float currBoardProgressRate = 0;  // smoothed, 0 to 1
};

}  // namespace mt
