#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class Animator;

// Loads a scene in the background of a loading screen.
class QuillmereLoadingSceneManager : public Component {
 public:
  static constexpr const char* LoadingScreenSceneName = "QuillmereLoadingScreen";
  using SceneLoaded = Event<>;
  static inline SceneLoaded SceneLoadedEvent;  // the scene has been read, and is not shown yet

  static void describe(Type<QuillmereLoadingSceneManager>& type);
  // Names the scene for the next loading screen that starts.
  static void StaticLoadScene(const std::string& sceneToLoad);
  void LoadScene(const std::string& sceneToLoad);

  Ref<Animator> anim;
  float ExitFadeDuration = 0.2f;  // seconds
  float LoadCompleteDelay = 0.5f;

 private:
  void onStart() override;
  Sequence LoadAsynchronously(std::string scene);
};

}  // namespace mt
