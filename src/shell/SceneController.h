#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

// Starts a story scene where the transition asked for, with the run's variables.
class SceneController : public Component {
 public:
  static void describe(Type<SceneController>& type);

  // At once, without the swipe.
  void GoToScoreScreen();
  void GoToNewScene(const std::string& newScene);

 private:
  void onStart() override;
};

}  // namespace mt
