/*
 * Decides whether the radio works and plays out what a press of its power button does. Trigger
 * contacts latch the three item flags, and the press reads the resulting radioReady to start
 * either the failing or the working sequence. The working one sets ending_, which shuts out
 * further presses, and after its waits hands a rank and a story block to the score screen. The
 * checklist only reads the zone's state.
 */
#include "minigames/radio/RadioZone.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "minigames/frame/ClockText.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "minigames/radio/RadioHandsController.h"
#include "narrative/StoryFlowchart.h"
#include "story/MatchText.h"

namespace mt {
namespace {

constexpr float retryDelay = 1;  // seconds

}  // namespace

// Under 30 s gives 6, from 30 s to just under 60 s gives 5, and exactly 60 s is already a 4.
int radioRank(float secondsTaken) { return secondsTaken < 30 ? 6 : secondsTaken < 60 ? 5 : 4; }

REGISTER_COMPONENT(RadioZone);
REGISTER_COMPONENT(RadioChecklist);

void RadioZone::describe(Type<RadioZone>& type) {
  using Self = RadioZone;
  type.field("gameFlowChart", &Self::gameFlowChart, required)
      .field("ledBlank", &Self::ledBlank, required)
      .field("ledRed", &Self::ledRed, required)
      .field("ledGreen", &Self::ledGreen, required)
      .field("handsController", &Self::handsController, required)
      .field("radioReady", &Self::radioReady)
      .field("staticSound", &Self::staticSound, required)
      .field("failSound", &Self::failSound, required)
      .field("successSound", &Self::successSound, required)
      .field("powerButtonObj", &Self::powerButtonObj, required)
      .field("radioNum1", &Self::radioNum1, required)
      .field("radioNum2", &Self::radioNum2, required)
      .field("ScoreScreen", &Self::ScoreScreen, required)
      .method("SetExitToMenu", &Self::SetExitToMenu)
      .method("powerButton", &Self::powerButton)
      .method("lightChange", &Self::lightChange)
      .method("ResumeControl", &Self::ResumeControl);
}

void RadioZone::onUpdate() {
  _timeSinceStart += time::delta();
  _timeSinceButton += time::delta();
  // A reference, so the assignment below writes straight into the hands controller; a running
  // story block holds the count at zero.
  float& quietTime = handsController->timeSinceRaduviAppeared;
  quietTime = gameFlowChart->HasExecutingBlocks() ? 0 : quietTime + time::delta();
}

// Each flag stays set once its item has touched the zone, so the items may come one at a time and
// leave again. A radioReady set in the scene data stays true as well.
void RadioZone::onTriggerStay(Collider& other) {
  paperClip |= other.name() == "paper clip";
  wire |= other.name() == "wire";
  gum |= other.name() == "gum";
  radioReady |= paperClip && wire && gum;
}

void RadioZone::powerButton() {
  // The delay holds back only a radio that isn't ready. A second press 0.4 s after a failed one is
  // ignored, but if the last item went in meanwhile it works at once.
  if (ending_ || (!radioReady && _timeSinceButton < retryDelay)) return;
  if (handsController->JoyInputActive) handsController->handPressingButton = true;
  start(radioReady ? comeOn() : fizzle());
}

void RadioZone::lightChange(int lightState) {
  if (lightState < Blank || lightState > Green) return;
  ledBlank->setActive(lightState == Blank);
  ledRed->setActive(lightState == Red);
  ledGreen->setActive(lightState == Green);
}

void RadioZone::ResumeControl() { handsController->ResumeControl(); }

Sequence RadioZone::fizzle() {
  _timeSinceButton = 0;
  gameFlowChart->ExecuteBlock("MISSING");
  lightChange(Red);
  failSound->play();
  co_await seconds(retryDelay);
  // The radio may have been completed and switched on during the wait; blanking then would put out
  // its green light.
  if (!ending_) lightChange(Blank);
}

Sequence RadioZone::comeOn() {
  // Not cleared again: it also keeps a fizzle that is still waiting from touching the light.
  ending_ = true;
  handsController->canJoyToggle = false;
  successSound->play();
  staticSound->play();
  lightChange(Green);
  radioNum1->setActive(true);
  radioNum2->setActive(true);
  co_await seconds(0.5f);
  powerButtonObj->setActive(false);
  co_await seconds(2);
  staticSound->stop();
  physics::setGravity(physics::defaultGravity);
  const char* exit = _exitToMenu ? "ENDMENU" : "END";
  // The callback holds its own copies of story and exit and doesn't need the zone; exit points at
  // a string literal, so it stays valid.
  ScoreScreen->BeginScoreScreen(radioRank(_timeSinceStart),
                                [story = gameFlowChart, exit] { story->ExecuteBlock(exit); });
}

void RadioChecklist::describe(Type<RadioChecklist>& type) {
  type.field("radio", &RadioChecklist::radio, required)
      .field("paperClipTick", &RadioChecklist::paperClipTick, required)
      .field("wireTick", &RadioChecklist::wireTick, required)
      .field("gumTick", &RadioChecklist::gumTick, required)
      .field("powerPrompt", &RadioChecklist::powerPrompt, required)
      .field("clock", &RadioChecklist::clock, required);
}

void RadioChecklist::onLateUpdate() {
  paperClipTick->setActive(radio->paperClip);
  wireTick->setActive(radio->wire);
  gumTick->setActive(radio->gum);
  powerPrompt->setActive(radio->radioReady && !radio->ending());
  // Once the ending has begun, the clock keeps the last time it showed.
  if (!radio->ending()) clock->setText(clockText(radio->elapsed()));
}

}  // namespace mt
