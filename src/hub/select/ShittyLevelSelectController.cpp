/*
 * Ties opening a profile, saving the run and starting a date together around currentDad.
 * goToProfile sets it, the message methods do nothing without it, and closeProfile clears it.
 * Every way of starting a date with a dad ends in MessageDad, which works out the date's number
 * from lastButtonPressed and lets just one request through by way of sendingMessage.
 * MainGameController::savesSingle decides whether the player first goes through the chapter prompt
 * or straight to saving and messaging. SaveGame can refuse, and then no date starts.
 */
#include "hub/select/ShittyLevelSelectController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "hub/messenger/SideQuestManager.h"
#include "hub/select/DadThumbnailBehavior.h"
#include "hub/select/HeartsMonitor.h"
#include "shell/screen/LetterboxBehavior.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"
#include "state/menus/SaveMenuController.h"
#include "state/records/DateHistory.h"
#include "story/MatchText.h"

namespace mt {
namespace {

MainGameController& game() { return *MainGameController::Instance(); }

void logDateCounts() {
  int most = 0, index = 0;
  for (const char* dad : Utils::DAD_NAMES) {
    const int count = game().GetDateCount(dad);
    log::info("DadDates {} is {}", index++, count);
    most = std::max(most, count);
  }
  log::info("MaxDates with any dad is {}", most);
}

}  // namespace

REGISTER_COMPONENT(ShittyLevelSelectController);

void ShittyLevelSelectController::DadBio::describe(Type<DadBio>& type) {
  type.field("name", &DadBio::name, required)
      .field("fullName", &DadBio::fullName, required)
      .field("bio", &DadBio::bio, required)
      .field("answers", &DadBio::answers, required);
}

void ShittyLevelSelectController::describe(Type<ShittyLevelSelectController>& type) {
  using Self = ShittyLevelSelectController;
  type.field("profilePage", &Self::profilePage, required)
      .field("thumbs", &Self::thumbs, required)
      .field("thumbsDefaultSelect", &Self::thumbsDefaultSelect, required)
      .field("ConsoleDefaultSelect", &Self::ConsoleDefaultSelect, required)
      .field("finalDatePrompt", &Self::finalDatePrompt, required)
      .field("chapterSelectPrompt", &Self::chapterSelectPrompt, required)
      .field("hearts", &Self::hearts, required)
      .field("profileScroll", &Self::profileScroll, required)
      .field("profileName", &Self::profileName, required)
      .field("profileBio", &Self::profileBio, required)
      .field("profileAnswers", &Self::profileAnswers, required)
      .field("letterbox", &Self::letterbox, required)
      .field("replayIntroBtnTarget", &Self::replayIntroBtnTarget, required)
      .field("replayIntroBtnTargetOnScreen", &Self::replayIntroBtnTargetOnScreen)
      .field("replayIntroBtnTargetOffScreen", &Self::replayIntroBtnTargetOffScreen)
      .field("dadBios", &Self::dadBios, required)
      .field("currentDad", &Self::currentDad)
      .method("goToProfile", &Self::goToProfile)
      .method("closeProfile", &Self::closeProfile)
      .method("MessageButtonProfile", &Self::MessageButtonProfile)
      .method("OpenChapterSelect", &Self::OpenChapterSelect)
      .method("MessageDadChapter", &Self::MessageDadChapter)
      .method("SaveAndMessageDad", &Self::SaveAndMessageDad)
      .method("SaveAndMessageDadLastButtonPressed", &Self::SaveAndMessageDadLastButtonPressed)
      .method("ReplayIntro", &Self::ReplayIntro);
}

void ShittyLevelSelectController::onCreate() {
  keep(scenes::loaded.subscribe(this, &ShittyLevelSelectController::OnLevelWasLoaded));
}

void ShittyLevelSelectController::OnLevelWasLoaded(const std::string&) {
  // A run already marked as auto-saved is not saved again when a scene loads.
  if (!currentRun::autoSaved()) start(autoSaveEOF());
}

Sequence ShittyLevelSelectController::autoSaveEOF() {
  // Saving waits for the end of the frame, so that whatever else this scene load sets off within
  // the frame comes first.
  co_await endOfFrame();
  RizodazAutoSave();
}

void ShittyLevelSelectController::RizodazAutoSave() { game().Save(true, true); }

void ShittyLevelSelectController::onStart() {
  SelectDefaultSelectable();
  // With single saves this goes through SaveGame, so at the save limit the prompt already comes up
  // on arrival.
  if (MainGameController::savesSingle()) SaveGame();
  logDateCounts();
}

void ShittyLevelSelectController::onUpdate() {
  // A window over the profile takes Escape first.
  if (!currentDad || !input::buttonUp("Cancel") || finalDatePrompt->object().active() || saveMenuOpen ||
      ModalMenu::openCount() > 0)
    return;
  // An open chat keeps the profile open, and the press stays unconsumed for others to read.
  if (SideQuestManager::chatIsOpen()) return;
  // Consumed before closing, so that the same press does not also count for something read later.
  input::consume("Cancel");
  closeProfile();
}

// Returns false when nothing was saved because the limit is reached, whether or not a menu was
// found to say so. Callers rely on that to stop before a date starts.
bool ShittyLevelSelectController::SaveGame() {
  if (SaveMenuController::atSaveLimit()) {
    if (const auto menu = findFirst<SaveMenuController>()) menu->PromptSaveLimit();
    return false;
  }
  game().Save(false, true);
  return true;
}

void ShittyLevelSelectController::goToProfile(DadThumbnailBehavior* thumb) {
  // closeProfile fires the "Close" trigger but does not deactivate the page itself, so until the
  // page object goes inactive another thumbnail is ignored, even though currentDad is already
  // null.
  if (profilePage->object().active()) return;
  const auto dad = std::ranges::find(dadBios, thumb->dadName, &DadBio::name);
  // Looked up before anything changes, so a dad without a bio throws while the page is still as it
  // was.
  if (dad == dadBios.end()) throw Error("{} has no profile", thumb->dadName);

  LastSelected = thumb->btn;
  currentDad = thumb;
  // closeProfile reverses the steps from here to RaiseProfileToggled. A step added to one needs
  // its counterpart in the other.
  thumb->setExpand(true);
  thumbs->broadcast("shrinkIfNotDad", thumb->dadName);
  letterbox->moveOffScreen();
  replayIntroBtnTarget->setAnchoredPosition(replayIntroBtnTargetOffScreen);
  RaiseProfileToggled(thumb->dadName, true);
  showProfile(*dad);
}

void ShittyLevelSelectController::showProfile(const DadBio& dad) {
  profilePage->object().setActive(true);
  hearts->SetHearts(dad.name);
  profileBio->text = dad.bio;
  profileName->setText(dad.fullName);
  // A bio needs at least as many answers as there are text slots: with too few, at() throws, while
  // extra ones are not shown.
  for (std::size_t i = 0; i < profileAnswers.size(); ++i) profileAnswers[i]->text = dad.answers.at(i);
  // Laid out before scrolling, so that the position applies to the new text's height and not to
  // that of the dad shown before.
  profileScroll->rect().layOut();
  profileScroll->setPosition(1);
}

// Does nothing when no profile is open. currentDad has to stay set until its name has gone out to
// the thumbnails and the listeners.
void ShittyLevelSelectController::closeProfile() {
  if (!currentDad) return;
  currentDad->setExpand(false);
  thumbs->broadcast("growIfNotDad", currentDad->dadName);
  letterbox->resetPosition();
  replayIntroBtnTarget->setAnchoredPosition(replayIntroBtnTargetOnScreen);
  RaiseProfileToggled(currentDad->dadName, false);
  profilePage->setTrigger("Close");
  currentDad = nullptr;
  // LastSelected still holds the button stored by goToProfile, or a later one from
  // onWindowToggled, so focus returns to a thumbnail.
  SelectDefaultSelectable();
}

void ShittyLevelSelectController::RaiseProfileToggled(const std::string& dadName, bool open) {
  guarded([&] { ProfileToggled.raise(*this, {dadName, open, false}); });
}

// Reads currentDad unchecked, so callers must make sure that a profile is open.
int ShittyLevelSelectController::nextDateNumber() const {
  return currentRun::dates().CalculateDatesForDad(currentDad->dadName);
}

void ShittyLevelSelectController::MessageButtonProfile() {
  // With single saves nothing is saved yet at this point: MessageDadChapter decides that once a
  // date is chosen.
  MainGameController::savesSingle() ? OpenChapterSelect() : SaveAndMessageDad();
}

void ShittyLevelSelectController::OpenChapterSelect() {
  if (!currentDad) return;
  log::info("Enable chapterSelectPrompt via toggleMenu");
  chapterSelectPrompt->ToggleMenu();
}

void ShittyLevelSelectController::MessageDadChapter(int buttonPressed) {
  if (!currentDad) return;
  // The placeholder stands for the choice made last, which is itself still nextDate if none has
  // been made.
  if (buttonPressed == nextDate) buttonPressed = lastButtonPressed;
  // Under single saves, an earlier date is a replay and skips SaveGame. With 2 as the next date,
  // button 1 goes ahead at once, while button 2 must be saved first and stops at the save limit.
  const bool replay = MainGameController::savesSingle() && buttonPressed < nextDateNumber();
  if (replay || SaveGame()) MessageDad(true, buttonPressed);
}

void ShittyLevelSelectController::SaveAndMessageDad() {
  if (currentDad && SaveGame()) MessageDad(false, nextDate);
}

void ShittyLevelSelectController::SaveAndMessageDadLastButtonPressed() {
  if (currentDad && SaveGame()) MessageDad(false, lastButtonPressed);
}

// Needs an open profile. buttonPressed counts only when prompt is true and saves are single;
// otherwise the number comes from lastButtonPressed alone, or from the run's dates while that is
// still nextDate.
void ShittyLevelSelectController::MessageDad(bool prompt, int buttonPressed) {
  if (prompt && MainGameController::savesSingle() && buttonPressed != nextDate) {
    log::info("Specific buttonPressed: {}  means ChapterSelect already open, setting dateNum to that",
              buttonPressed);
    // The choice outlasts this call, so that MessageDadChapter can fall back on it.
    lastButtonPressed = buttonPressed;
  }
  // There is no fourth date: after the third, that one is had again.
  const int dateNum =
      std::min(lastButtonPressed == nextDate ? nextDateNumber() : lastButtonPressed, Utils::DatesPerDad);
  // Asks before the last date. A next date of 4 has been cut to 3 by now and asks too. The
  // confirming call has to pass prompt as false, as SaveAndMessageDadLastButtonPressed does, or it
  // would end up here again.
  if (prompt && !MainGameController::savesSingle() && dateNum == Utils::DatesPerDad)
    return finalDatePrompt->ToggleMenu();
  // exchange returns the old value, so only the first press gets through. ReplayIntro shares the
  // flag, and whichever comes first shuts out the other.
  if (!std::exchange(sendingMessage, true)) game().StartNewDate(currentDad->dadName, dateNum);
}

void ShittyLevelSelectController::ReplayIntro() {
  if (!std::exchange(sendingMessage, true)) game().ReplayIntro();
}

void ShittyLevelSelectController::SelectDefaultSelectable() {
  // The thumbnail used last takes the place of the console default; the other default is passed on
  // unchanged.
  selectForDevice(LastSelected ? LastSelected : ConsoleDefaultSelect, thumbsDefaultSelect);
}

void ShittyLevelSelectController::onWindowToggled(bool open) {
  if (!open) return;
  // Remembers the focused thumbnail as a window opens, so that focus can return to it afterwards.
  // Any other selection leaves LastSelected as it was.
  const Ref<Object> selected = ui::selected();
  if (const auto* thumb = selected ? selected->tryGet<DadThumbnailBehavior>() : nullptr)
    LastSelected = thumb->btn;
}

void ShittyLevelSelectController::onWindowsClosed() {
  // With a profile open, focus must not jump to the thumbnails behind it.
  if (!currentDad) SelectDefaultSelectable();
}

}  // namespace mt
