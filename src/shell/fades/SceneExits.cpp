/*
 * Offers two ways out of a scene: one hands over to TransitionManager, the other starts a fade and
 * loads after a fixed delay.
 */
#include "shell/fades/SceneExits.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "shell/TransitionManager.h"
#include "shell/fades/UIFader.h"

namespace mt {

REGISTER_COMPONENT(TransitionToScene);
REGISTER_COMPONENT(FadeAndChangeScene);

void TransitionToScene::describe(Type<TransitionToScene>& type) {
  type.field("sceneName", &TransitionToScene::sceneName, required)
      .method("StartTransition", &TransitionToScene::StartTransition);
}

void TransitionToScene::StartTransition() {
  // The flag is not reset here, so later calls on this component do nothing.
  if (!std::exchange(transitioning, true)) TransitionManager::to(sceneName);
}

void FadeAndChangeScene::describe(Type<FadeAndChangeScene>& type) {
  type.field("nameOfSceneToLoad", &FadeAndChangeScene::nameOfSceneToLoad, required)
      .field("blackFader", &FadeAndChangeScene::blackFader, required)
      .method("fadeAndEndScene", &FadeAndChangeScene::fadeAndEndScene);
}

void FadeAndChangeScene::fadeAndEndScene() {
  constexpr float loadDelay = 2;  // seconds
  blackFader->StartFadeIn();
  // The load does not wait for the fader. From clear, a speed below 0.5 alpha a second would be
  // cut short.
  after(loadDelay, [this] { scenes::load(nameOfSceneToLoad); });
}

}  // namespace mt
