/*
 * Offers two ways to leave a scene, and on arrival hands over the run's variables, records the
 * active scene and enters the story if a block is waiting.
 */
#include "shell/SceneController.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "shell/TransitionManager.h"
#include "state/MainGameController.h"
#include "state/Run.h"

namespace mt {

REGISTER_COMPONENT(SceneController);

void SceneController::describe(Type<SceneController>& type) {
  type.method("GoToScoreScreen", &SceneController::GoToScoreScreen)
      .method("GoToNewScene", &SceneController::GoToNewScene);
}

void SceneController::GoToScoreScreen() { scenes::load("ScoreScreen"); }

void SceneController::GoToNewScene(const std::string& newScene) {
  // The empty block means no story is resumed there; true keeps the stage.
  TransitionManager::Instance()->LoadScene(newScene, "", 0, true);
}

void SceneController::onStart() {
  const auto game = MainGameController::Instance();
  currentRun::pushVariables();
  currentRun::scene() = scenes::active();
  if (!game->BlockToLoad.empty()) game->LoadIntoScene();
}

}  // namespace mt
