#pragma once

#include "engine/core/Component.h"
#include "engine/core/Type.h"

namespace mt {

class StoryWriter;

// Turns the player's presses, and fast-forward, into requests for the next line.
class SayInput : public Component {
 public:
  // What a pointer must press to ask for the next line. On the dialog, that is whatever calls
  // SetDialogClickedFlag.
  enum class ClickMode { Disabled, ClickAnywhere, ClickOnDialog };
  friend EnumNames namesOf(ClickMode);

  static void describe(Type<SayInput>& type);

  void SetFastForward(bool flag);
  void SetDialogClickedFlag();

  ClickMode clickMode = ClickMode::ClickOnDialog;
  bool fastForward = false;
  float TimeForHoldSpeedClickInitial = 0.5f;  // seconds between requests when fast-forward starts
  float TimeForHoldSpeedClickMin = 0.1f;
  float nextClickDelay = 0.08f;  // seconds; swallows the second half of a double click

 private:
  void onCreate() override;
  void onUpdate() override;
  void onDisable() override;
  void click();
  bool submitted();
  bool fastForwardIsDue();

  Ref<StoryWriter> writer_;
  int numModals = 0;  // open when Submit went down
  float _speedUpHoldTime = 0;
  float _speedUpTimer = 0;
  float ignoreClickTimer_ = 0;
  bool submitHeld_ = false;
  bool requested_ = false;
};

}  // namespace mt
