#pragma once

#include "state/Singleton.h"

namespace mt {

class ModalMenu;

// Holds the window that says that the controller is gone.
class ControllerDisconnected : public SingletonPrefab<ControllerDisconnected> {
 public:
  static void describe(Type<ControllerDisconnected>& type);
  void EnableMenu() { Activate = true; }  // it opens at the next update

  Ref<ModalMenu> Menu;

 private:
  void onUpdate() override;

  bool Activate = false;
  Ref<Object> interrupted_;  // what was selected before
};

// Pauses the game and raises that window when the controller in the player's hands is lost.
class ControllerLossWatcher : public Component {
  void onCreate() override;
};

// Raises it for as long as there is no controller: for machines that have nothing else.
class PS4ControllerChecker : public Component {
  void onCreate() override;
  void onLateUpdate() override;

  int _framesSinceStart = 0;
};

}  // namespace mt
