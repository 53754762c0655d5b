#pragma once

#include "engine/core/Component.h"

namespace mt {

class Button;
class DROSKPlayerController;
class MatchText;

// Shows the lives of a player who is in play, in the MatchText on its object.
class LivesDisplay : public Component {
 public:
  void follow(DROSKPlayerController& player);

 private:
  void onLateUpdate() override;

  Ref<DROSKPlayerController> player_;
  int shown_ = 0;
};

// The pause of an arcade cabinet, and its way back to the title.
class CabinetMenu : public Component {
 public:
  static void describe(Type<CabinetMenu>& type);

  void ExitToTitle();

  Ref<Button> pauseButton;  // the Pause action presses it too
  Ref<Object> pausePanel;   // shown while time stands still

 private:
  void onUpdate() override;
  void onApplicationFocus(bool focused) override;
  bool canPause() const;
};

}  // namespace mt
