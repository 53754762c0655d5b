#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class UIFader;

// For a button: swipes to one scene, once.
class TransitionToScene : public Component {
 public:
  static void describe(Type<TransitionToScene>& type);

  void StartTransition();

  std::string sceneName;

 private:
  bool transitioning = false;
};

// Fades a black cover in, and loads a scene without the swipe.
class FadeAndChangeScene : public Component {
 public:
  static void describe(Type<FadeAndChangeScene>& type);

  void fadeAndEndScene();

  std::string nameOfSceneToLoad;
  Ref<UIFader> blackFader;
};

}  // namespace mt
