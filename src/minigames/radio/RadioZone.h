#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"

namespace mt {

class AudioSource;
class MatchText;
class MiniScoreScreen;
class RadioHandsController;
class StoryFlowchart;

int radioRank(float secondsTaken);

// The inside of the radio. It works once a paper clip, a wire and some gum have all been in it.
class RadioZone : public Component, public TriggerListener {
 public:
  enum Light { Blank, Red, Green };

  static void describe(Type<RadioZone>& type);

  void SetExitToMenu() { _exitToMenu = true; }
  void powerButton();
  void lightChange(int lightState);
  void ResumeControl();
  float elapsed() const { return _timeSinceStart; }
  bool ending() const { return ending_; }

  void onTriggerStay(Collider& other) override;

  Ref<StoryFlowchart> gameFlowChart;
  Ref<Object> ledBlank, ledRed, ledGreen;
  Ref<RadioHandsController> handsController;
  bool paperClip = false, wire = false, gum = false;
  bool radioReady = false;
  Ref<AudioSource> staticSound, failSound, successSound;
  Ref<Object> powerButtonObj;        // goes when the radio comes on
  Ref<Object> radioNum1, radioNum2;  // these appear
  Ref<MiniScoreScreen> ScoreScreen;

 private:
  void onUpdate() override;
  Sequence fizzle();
  Sequence comeOn();

  float _timeSinceStart = 0;   // seconds; the talk counts too
  float _timeSinceButton = 0;  // since the last failed press
  bool _exitToMenu = false;
  bool ending_ = false;
};

// Shows the player what is still missing, and how long he has taken.
class RadioChecklist : public Component {
 public:
  static void describe(Type<RadioChecklist>& type);

  Ref<RadioZone> radio;
  Ref<Object> paperClipTick, wireTick, gumTick;
  Ref<Object> powerPrompt;
  Ref<MatchText> clock;

 private:
  void onLateUpdate() override;
};

}  // namespace mt
