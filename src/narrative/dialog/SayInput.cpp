/*
 * Collects clicks, the Submit button and fast-forward into one flag, requested_, and passes it on
 * as OnNextLineEvent to the listeners on or below this object. Several requests before a delivery
 * therefore count as one. Requests are dropped while the MenuBox offers a choice.
 */
#include "narrative/dialog/SayInput.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "narrative/NarrativeSeams.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/StoryWriter.h"

namespace mt {

REGISTER_COMPONENT(SayInput);

EnumNames namesOf(SayInput::ClickMode) {
  using enum SayInput::ClickMode;
  return {{"Disabled", Disabled}, {"ClickAnywhere", ClickAnywhere}, {"ClickOnDialog", ClickOnDialog}};
}

void SayInput::describe(Type<SayInput>& type) {
  type.field("clickMode", &SayInput::clickMode)
      .field("fastForward", &SayInput::fastForward)
      .field("TimeForHoldSpeedClickInitial", &SayInput::TimeForHoldSpeedClickInitial)
      .field("TimeForHoldSpeedClickMin", &SayInput::TimeForHoldSpeedClickMin)
      .field("nextClickDelay", &SayInput::nextClickDelay)
      .method("SetFastForward", &SayInput::SetFastForward)
      .method("SetDialogClickedFlag", &SayInput::SetDialogClickedFlag);
}

void SayInput::onCreate() { writer_ = object().getInChildren<StoryWriter>(); }
void SayInput::onDisable() { fastForward = submitHeld_ = requested_ = false; }

void SayInput::SetFastForward(bool flag) {
  fastForward = flag;
  // Asks for the first line right away instead of after the initial interval.
  if (flag) requested_ = true;
}

void SayInput::SetDialogClickedFlag() {
  if (clickMode == ClickMode::ClickOnDialog) click();
}

void SayInput::click() {
  // A click that comes too early is dropped and does not prolong the delay.
  if (ignoreClickTimer_ > 0) return;
  ignoreClickTimer_ = nextClickDelay;
  requested_ = true;
}

// Only the release of a press that began on this line counts; that of the press which made a choice does not.
bool SayInput::submitted() {
  if (!writer_->IsWriting()) return false;
  if (input::buttonDown("UISubmit")) {
    // Counted at the press, so that a Submit which closes a window does not also advance the line
    // on its release.
    numModals = narrativeSeams.openModals();
    submitHeld_ = true;
  }
  return input::buttonUp("UISubmit") && std::exchange(submitHeld_, false) && numModals == 0 &&
         !narrativeSeams.saveMenuOpen();
}

bool SayInput::fastForwardIsDue() {
  if (!fastForward) {
    // Makes the next fast-forward begin at the slow pace again.
    _speedUpHoldTime = _speedUpTimer = 0;
    return false;
  }
  // The pace rises while it is held: with the default values the interval is 0.5 seconds at first,
  // 0.25 after 2 seconds and 0.1, the minimum, from 8 seconds on.
  const float interval =
      std::max(TimeForHoldSpeedClickInitial / (1 + 0.5f * _speedUpHoldTime), TimeForHoldSpeedClickMin);
  const bool due = _speedUpTimer > interval;
  // Subtracting, rather than setting to 0, carries the excess over to the next interval.
  if (due) _speedUpTimer -= interval;
  _speedUpTimer += time::delta();
  _speedUpHoldTime += time::delta();
  return due;
}

void SayInput::onUpdate() {
  const bool bySubmit = submitted();
  // Must come before the fast-forward check, so that a Submit stops it in the same frame.
  if (bySubmit) fastForward = false;
  // These two requests are delivered on the next frame.
  if (fastForwardIsDue() || bySubmit) {
    requested_ = true;
    return;
  }
  if (clickMode == ClickMode::ClickAnywhere && input::mouseButtonDown(input::leftMouse)) click();
  ignoreClickTimer_ = std::max(ignoreClickTimer_ - time::realDelta(), 0.0f);
  // The exchange comes first, so a request made during a choice is used up and cannot skip the
  // line after it.
  if (!std::exchange(requested_, false) || MenuBox::offersChoice()) return;
  for (NextLineListener* listener : object().getAllInChildren<NextLineListener>())
    listener->OnNextLineEvent();
}

}  // namespace mt
