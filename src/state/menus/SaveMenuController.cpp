/*
 * Pauses the scene under a menu, lets it go on again, and saves the run when it is left or
 * interrupted. ToggleSaveMenu flips saveMenuActive and calls open() or close(): the first stores
 * the selection, the cursor lock and the sounds that were playing, and the second puts them back,
 * so the two must alternate. Keys and Save reach the toggle through sequences that wait for the
 * end of the frame and then check the state again. Windows over the menu report through
 * ModalToggled, which decides where the selection returns.
 */
#include "state/menus/SaveMenuController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ScenePause.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "narrative/dialog/SayBox.h"
#include "shell/TransitionManager.h"
#include "state/MainGameController.h"
#include "state/Utils.h"
#include "state/menus/LoadGameMenu.h"
#include "state/records/GameState.h"
#include "state/saving/LoadGameList.h"
#include "state/saving/SaveHistory.h"
#include "state/saving/StandaloneSaveHelper.h"

namespace mt {
namespace {

MainGameController& game() { return *MainGameController::Instance(); }

// Before the creator there is nobody to save.
bool runIsSaved() { return game().autoSaveEverywhere && !game().currentGameState->unstarted(); }
// The condition for saves that the player did not ask for. Save() does not check it, as it answers
// a button, which open() hides when the run is not saved.
bool savesByItself() { return MainGameController::savesSingle() && runIsSaved(); }

void saveOnInterruption(const char* reason) {
  if (!savesByItself()) return;
  log::info("{}", reason);
  game().SaveImmediate(false);
}

}  // namespace

REGISTER_COMPONENT(SaveMenuController);

void SaveMenuController::describe(Type<SaveMenuController>& type) {
  using Self = SaveMenuController;
  type.field("savingIndicator", &Self::savingIndicator, required)
      .field("menuAnimator", &Self::menuAnimator, required)
      .field("saveButton", &Self::saveButton, required)
      .field("rizodazButton", &Self::rizodazButton, required)
      .field("debugView", &Self::debugView, required)
      .field("loadMenuGroup", &Self::loadMenuGroup, required)
      .field("titlePrompt", &Self::titlePrompt, required)
      .field("rizodazPrompt", &Self::rizodazPrompt, required)
      .field("saveLimitPrompt", &Self::saveLimitPrompt, required)
      .field("DefaultSelect", &Self::DefaultSelect, required)
      .field("ConsoleSelectable", &Self::ConsoleSelectable, required)
      .field("saveMenuActive", &Self::saveMenuActive)
      .method("ToggleSaveMenu", &Self::ToggleSaveMenu)
      .method("ToggleMenuEOF", &Self::ToggleMenuEOF)
      .method("Save", &Self::Save)
      .method("Load", &Self::Load)
      .method("PromptGoToRizodaz", &Self::PromptGoToRizodaz)
      .method("PromptGoToTitle", &Self::PromptGoToTitle)
      .method("GoToRizodaz", &Self::GoToRizodaz)
      .method("GoToScene", &Self::GoToScene)
      .method("SelectIfController", &Self::SelectIfController)
      .method("Rewind", &Self::Rewind)
      .method("FastForward", &Self::FastForward)
      .method("Restart", &Self::Restart)
      .method("ActivateSaveIndicator", &Self::ActivateSaveIndicator);
}

bool SaveMenuController::anyOpen() {
  const Ref<SaveMenuController> menu = findFirst<SaveMenuController>();
  return menu && menu->saveMenuActive;
}

void SaveMenuController::onCreate() {
  keep(ModalMenu::ModalToggled.subscribe(this, &SaveMenuController::OnModalToggled));
}

void SaveMenuController::onUpdate() {
  if (saveMenuActive && TransitionManager::IsSceneLoading()) return ToggleSaveMenu();  // the swipe needs time
  // While a modal window is awake, the key is left to it and does not toggle the menu underneath.
  if (askedByKey() && ModalMenu::awake().empty()) start(toggleByKeyEOF());
}

bool SaveMenuController::askedByKey() const {
  // Pause works both ways, but Cancel can only close the menu, never open it.
  return input::buttonUp("Pause") || (saveMenuActive && input::buttonUp("Cancel"));
}

// Once the scene's updates are over, so that it does not see the press that lets it go on.
Sequence SaveMenuController::ToggleMenuEOF() {
  const bool wasOpen = saveMenuActive;
  co_await endOfFrame();
  // If something else toggled the menu during the wait, a second toggle would undo that, so the
  // request is dropped.
  if (saveMenuActive == wasOpen) ToggleSaveMenu();
}

// Escape is both Cancel and Pause: a press that the scene has used meanwhile, to go back or to let go of
// something, does not pause it as well.
Sequence SaveMenuController::toggleByKeyEOF() {
  const bool wasOpen = saveMenuActive;
  co_await endOfFrame();
  if (saveMenuActive != wasOpen || !askedByKey()) co_return;
  // Both names are used up because one press can raise both, and whoever reads either of them
  // afterwards would act on it again.
  input::consume("Pause");
  input::consume("Cancel");
  ToggleSaveMenu();
}

void SaveMenuController::ToggleSaveMenu() {
  // Only opening is refused during a load. Closing must get through, because onUpdate calls this
  // to shut the menu when a load begins.
  if (!saveMenuActive && TransitionManager::IsSceneLoading()) return;
  if (ui::pointerOverUi()) log::info("TOOGLE SAVE MENU");
  saveMenuActive = !saveMenuActive;
  menuAnimator->setBool("Open", saveMenuActive);
  saveMenuActive ? open() : close();
  guarded([&] { SaveMenuToggled.raise(*this, {name(), saveMenuActive, false}); });
  // After the listeners, which may want to know what had the selection.
  if (saveMenuActive) SelectDefaultSelectable(ConsoleSelectable);
}

void SaveMenuController::open() {
  // Must be read before ToggleSaveMenu moves the selection into this menu, or close() would have
  // nothing of the scene to go back to.
  lastButton = ui::selected();
  debugView->text = SaveHistory::debugText();
  saveButton->object().setActive(runIsSaved());
  if (!runIsSaved()) rizodazButton->object().setActive(false);
  // It would miss its release.
  if (const auto fastForward = findObject("FastForward")) fastForward->send("FastForward", false);
  // Begins before the loop over the sounds, which asks scenePause which sources it holds.
  scenePause::begin(object());
  // Some games draw a hand in its place, and hide it again when they go on.
  cursor::setVisible(true);
  // Stored before the lock is released on the next line, since close() restores this value.
  cursorLock_ = cursor::lock();
  cursor::setLock(cursor::Lock::None);
  for (AudioSource* source : findAll<AudioSource>()) {
    // Sources that were already silent are not recorded, so close() does not start a sound that
    // the scene had stopped.
    if (!scenePause::holds(*source) || !source->isPlaying()) continue;
    source->pause();
    silenced_.emplace_back(source);
  }
}

void SaveMenuController::close() {
  scenePause::end();
  cursor::setLock(cursorLock_);
  // The exchange leaves the list empty for the next opening. A source may have been destroyed
  // while the menu was up, hence the check.
  for (const Ref<AudioSource>& source : std::exchange(silenced_, {})) {
    if (source) source->resume();
  }
  // If the earlier selection is gone or inactive, a dialog that is running and visible takes it,
  // so that keys can carry the story on.
  const Ref<SayBox> sayBox = SayBox::active();
  if ((!lastButton || !lastButton->active()) && sayBox && sayBox->running() && sayBox->alpha() > 0)
    lastButton = sayBox->object();
  ui::select(lastButton);
}

void SaveMenuController::OnModalToggled(Component&, const ModalToggledArgs& args) {
  // A submodal opens from within another window. Recording its selection would replace entry_ with
  // a button that is not of this menu.
  if (!saveMenuActive || args.isSubmodal) return;
  if (args.Open) {
    const Ref<Object> selected = ui::selected();
    // With nothing selected entry_ becomes null, and ReturnFromPrompt falls back to
    // ConsoleSelectable.
    entry_ = selected ? selected->get<Button>() : nullptr;
  } else {
    ReturnFromPrompt();
  }
}

void SaveMenuController::ReturnFromPrompt() { SelectDefaultSelectable(entry_ ? entry_ : ConsoleSelectable); }

void SaveMenuController::SelectDefaultSelectable(Selectable* controllerSelect) {
  input::usingKeys() ? SelectIfController(controllerSelect) : DefaultSelect->select();
}

void SaveMenuController::SelectIfController(Selectable* button) {
  if (input::usingKeys() && button) button->select();
}

bool SaveMenuController::atSaveLimit() {
  LoadGameList::ensureRead();
  // Autosaves do not count. The comparison is strict: with 20 manual saves listed another is still
  // made, with 21 the prompt comes instead.
  return std::ranges::count(*LoadGameList::saveFilesList, false, &GameState::autoSave) > manualSaveLimit;
}

void SaveMenuController::Save() {
  if (atSaveLimit()) return PromptSaveLimit();
  game().Save(false, true);
  // Closes the menu after saving. The check matters because the toggle would otherwise open a
  // closed menu.
  if (saveMenuActive) start(ToggleMenuEOF());
}

void SaveMenuController::LoadMenu() { loadMenuGroup->window().ToggleMenu(); }

void SaveMenuController::GoToRizodaz() {
  // The two older files go only once the run is on disk again.
  if (savesByItself() && game().Save(false, false) && StandaloneSaveHelper::GetRizodazSave()) {
    // Reached only if the save succeeded and a Rizodaz save was found, so a failed save leaves
    // both files in place. The list is read again afterwards because files it may show are gone.
    StandaloneSaveHelper::DeleteFile(StandaloneSaveHelper::fallbackSaveNameFull);
    StandaloneSaveHelper::DeleteRizodazSaveFile();
    LoadGameList::ReloadSaves();
  }
  // The swipe counts a visit, which would use up a side quest or an interlude that was not seen out.
  GameState& run = *game().currentGameState;
  // Read before the swipe and written back after it: with 2 visits the swipe makes 3, and the line
  // after it restores 2. Both calls must name the scene being left.
  const int visits = run.GetSceneVisited(scenes::active());
  TransitionManager::to(Utils::hubScene);
  run.SetSceneVisited(scenes::active(), visits);
  analytics::report(analytics::Milestone::LevelQuit, scenes::active());
}

// Saves ahead of the swipe, which counts the scene as visited.
void SaveMenuController::GoToScene(const std::string& levelName) {
  if (savesByItself()) game().Save(false, false);
  TransitionManager::to(levelName);
}

void SaveMenuController::ActivateSaveIndicator() {
  savingIndicator->setActive(false);  // starts its animation again
  savingIndicator->setActive(true);
}

void SaveMenuController::Rewind() { SaveHistory::Rewind(); }
void SaveMenuController::FastForward() { SaveHistory::FastForward(); }

void SaveMenuController::Restart() {
  const std::string& startScene = object().get<SaveHistory>()->startScene;
  if (startScene.empty()) return log::error("No start scene specified");
  // Comes after the check for a start scene, so a missing one leaves the history as it was.
  SaveHistory::Clear();
  scenes::load(startScene);
}

void SaveMenuController::onApplicationPause(bool) { saveOnInterruption("Application Paused - Saving!"); }
void SaveMenuController::onApplicationQuit() { saveOnInterruption("Application Quit - Saving!"); }

void SaveMenuController::onApplicationFocus(bool focused) {
  // Gaining focus saves nothing. Losing focus and then quitting saves twice, as each interruption
  // is handled by itself.
  if (!focused) saveOnInterruption("Application Focus Lost - Saving!");
}

}  // namespace mt
