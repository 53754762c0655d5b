/*
 * Reads a scene in the background and holds it back while listeners react to SceneLoadedEvent. The
 * name comes from LoadScene or from a static slot filled before the loading screen starts, and
 * both routes run the same sequence.
 */
#include "shell/fades/QuillmereLoadingSceneManager.h"

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"

namespace mt {
namespace {

using Self = QuillmereLoadingSceneManager;

constexpr float heldProgress = 0.9f;  // where a load rests until it may be shown

RunState<std::string> awaitedScene;

}  // namespace

REGISTER_COMPONENT(QuillmereLoadingSceneManager);

void Self::describe(Type<Self>& type) {
  type.field("anim", &Self::anim, required)
      .field("ExitFadeDuration", &Self::ExitFadeDuration)
      .field("LoadCompleteDelay", &Self::LoadCompleteDelay)
      .method("LoadScene", &Self::LoadScene);
}

void Self::StaticLoadScene(const std::string& sceneToLoad) { *awaitedScene = sceneToLoad; }

void Self::onStart() {
  // Taking the name empties the slot, so a later loading screen does not load the same scene
  // again.
  if (!awaitedScene->empty()) start(LoadAsynchronously(std::exchange(*awaitedScene, {})));
}

void Self::LoadScene(const std::string& sceneToLoad) {
  if (sceneToLoad.empty()) return;
  anim->setBool("Transitioning", true);
  start(LoadAsynchronously(sceneToLoad));
}

Sequence Self::LoadAsynchronously(std::string scene) {
  SceneLoad load = scenes::loadAsync(scene);
  // This must precede the first wait, or the scene could appear as soon as it is read.
  load.allowActivation(false);
  while (!load.done() && load.progress() < heldProgress) co_await nextFrame();
  if (load.failed()) co_return;
  SceneLoadedEvent.raise();
  // By default the scene is shown 0.5 + 0.2 = 0.7 seconds after the event.
  co_await seconds(LoadCompleteDelay + ExitFadeDuration);
  load.allowActivation(true);
}

}  // namespace mt
