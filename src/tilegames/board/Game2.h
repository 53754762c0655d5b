#pragma once

#include "tilegames/drosk/GameService.h"
#include "tilegames/drosk/TileGame.h"

namespace mt {

class BoardManager;

// The board cabinet. Each level is a fresh load of the scene; this sits on the camera, survives those loads
// and finds the new scene's parts by name.
class Game2 : public GameService<Game2, TileGame> {
 public:
  static void describe(Type<Game2>& type);

  void StartGame();
  void ReachedGoal();
  void RestartGame();

  int level = 1;
  Ref<BoardManager> boardScript;  // while a board is up

 private:
  void onStart() override;
  void onUpdate() override;

  void sceneLoaded(const std::string& scene);
  void announceLevel();
  void InitGame();
  void leaveLevel(float delay);

  bool gameStarted = false;
  bool doingSetup = true;  // there is no character to miss
  Vec3 initialCameraPosition;
};

// These two reach the driver that is in charge, which is not the one in their own scene.
class PauseButton : public Component {
  void onCreate() override;
};

class RestartButton : public Component {
  void onCreate() override;
};

}  // namespace mt
