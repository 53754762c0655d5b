/*
 * Drives the title screen by its animator's state: onUpdate turns released buttons into the
 * triggers "Next" and "Back", and the selection moves between nullSelectable and a menu entry. The
 * entries start, continue or delete a run, or load another scene. Two flags hold this together:
 * modalOpen, kept by the modal event, suspends the input handling, and leavingTitle makes later
 * requests return early once a new game or a scene has been asked for. The saving mode decides
 * which entries appear and where a run is read from.
 */
#include "shell/title/TitleScreenManager.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/render/Material.h"
#include "engine/scene/Application.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Selectable.h"
#include "narrative/StoryMusicPlayer.h"
#include "shell/TransitionManager.h"
#include "shell/menus/ModalMenu.h"
#include "state/MainGameController.h"
#include "state/Utils.h"
#include "state/menus/LoadGameMenu.h"
#include "state/menus/SavedGameUI.h"
#include "state/records/GameState.h"
#include "state/saving/LoadGameList.h"
#include "state/saving/StandaloneSaveHelper.h"

namespace mt {
namespace {

constexpr float sparkleInterval = 6.0f / 13;  // seconds

std::shared_ptr<GameState> savedRun() {
  if (MainGameController::savesSingle()) return StandaloneSaveHelper::GetSingleSave();
  // With several saves the front of the list is taken. An empty list gives null, which RebuildADad
  // answers with a new game.
  const auto runs = StandaloneSaveHelper::GetSaves();
  return runs.empty() ? nullptr : runs.front();
}

}  // namespace

REGISTER_COMPONENT(TitleScreenManager);

void TitleScreenManager::describe(Type<TitleScreenManager>& type) {
  using Self = TitleScreenManager;
  type.field("dadBGs", &Self::dadBGs)
      .field("sparkles", &Self::sparkles)
      .field("defaultSelect", &Self::defaultSelect, required)
      .field("nullSelectable", &Self::nullSelectable, required)
      .field("PlayButton", &Self::PlayButton, required)
      .field("ConsoleSelectable", &Self::ConsoleSelectable, required)
      .field("ConsoleSelectableLoad", &Self::ConsoleSelectableLoad, required)
      .field("startOverButton", &Self::startOverButton, required)
      .field("loadMenu", &Self::loadMenu, required)
      .field("corruptRizodazSave", &Self::corruptRizodazSave, required)
      .field("corruptFallbackSave", &Self::corruptFallbackSave, required)
      .method("StartNewGame", &Self::StartNewGame)
      .method("PlaySingleSaveGame", &Self::PlaySingleSaveGame)
      .method("PlayFromLastSaveFound", &Self::PlayFromLastSaveFound)
      .method("DeleteSingleSaveGame", &Self::DeleteSingleSaveGame)
      .method("RebuildADad", &Self::RebuildADad)
      .method("GoToScene", &Self::GoToScene)
      .method("QuitApplication", &Self::QuitApplication)
      .method("TriggerNext", &Self::TriggerNext)
      .method("CloseMainMenu", &Self::CloseMainMenu)
      .method("RememberSelectable", &Self::RememberSelectable)
      .method("SelectDefaultSelectable", &Self::SelectDefaultSelectable)
      .method("ActivateSparkles", &Self::ActivateSparkles);
}

void TitleScreenManager::onCreate() {
  animator = object().get<Animator>();
  for (const auto& material : dadBGs) material->setVector("_OffsetSpeed", Vec4(0));
  const bool single = MainGameController::savesSingle();
  PlayButton->object().setActive(single);
  ConsoleSelectable->object().setActive(!single);
  ConsoleSelectableLoad->object().setActive(!single);
  startOverButton->setActive(single && StandaloneSaveHelper::hasSingleSaveFile());
}

void TitleScreenManager::onEnable() {
  modalToggled_ = ModalMenu::ModalToggled.subscribe(this, &TitleScreenManager::OnModalToggled);
}

void TitleScreenManager::onStart() {
  log::info("Try Login for Social Authentication");
  log::info("User login results are {}", gameServices::signIn() ? "True" : "False");
  StoryMusicPlayer::get().StopMusic();
  MainGameController::Instance()->autoSaveEverywhere = true;
  // The refresh has to come before firstEntry(), which counts the menu's elements to choose
  // between the two console entries.
  if (!MainGameController::savesSingle()) loadMenu->RefreshList();
  for (const char* direction : {"up", "down", "left", "right"})
    Utils::ReNavButton(*defaultSelect, &firstEntry(), direction);
  // Holding the selection here marks that no entry has been chosen yet; onUpdate looks for exactly
  // that.
  nullSelectable->select();
}

void TitleScreenManager::onUpdate() {
  if (modalOpen || leavingTitle) return;
  const bool submit = input::buttonUp("Submit");
  const bool cancel = input::buttonUp("Cancel");
  if (animator->inState("MainMenu")) {
    if (cancel) {
      // The first button released while nothing is chosen only brings up a selection, and not
      // before the menu has finished its transition.
      CloseMainMenu();
    } else if (nullSelectable->isSelected() && input::anyButtonUp() && !animator->inTransition()) {
      SelectDefaultSelectable();
    }
  } else if (!animator->inState("TitleScreen")) {
    // In a state that is neither the menu nor the title, such as the intro, Submit moves the
    // animator on without selecting an entry.
    if (submit) TriggerNext();
  } else if (submit && !cancel) {
    TriggerNext();
    SelectDefaultSelectable();
  }
}

void TitleScreenManager::OnModalToggled(Component&, const ModalToggledArgs& args) {
  if (args.WindowName == "ControllerModal") return;
  // A submodal leaves the flag alone. If a modal opens, and a submodal opens and closes over it,
  // modalOpen stays true and the method returns below; only the outer modal's closing gives the
  // selection back.
  if (!args.isSubmodal) modalOpen = args.Open;
  if (modalOpen) return;
  if (!animator->inState("MainMenu")) {
    nullSelectable->select();
  } else if (input::usingKeys() && LastSelected) {
    LastSelected->select();
  } else {
    SelectDefaultSelectable();
  }
}

Selectable& TitleScreenManager::firstEntry() const {
  if (MainGameController::savesSingle()) return *PlayButton;
  return loadMenu->ElementsCount() > 0 ? *ConsoleSelectableLoad : *ConsoleSelectable;
}

void TitleScreenManager::SelectDefaultSelectable() {
  // Without an active controller the selection stays where it is, so nullSelectable can keep it
  // and onUpdate tries again at the next button.
  if (input::lastActiveController() == ControllerType::None) return;
  (input::usingKeys() ? firstEntry() : *defaultSelect).select();
}

void TitleScreenManager::TriggerNext() { animator->setTrigger("Next"); }

void TitleScreenManager::CloseMainMenu() {
  animator->setTrigger("Back");
  nullSelectable->select();
}

// The flag covers departures begun by StartNewGame and GoToScene. Continuing a save does not set
// it, so the transition manager is asked as well.
bool TitleScreenManager::isLeaving() const { return leavingTitle || TransitionManager::IsSceneLoading(); }

void TitleScreenManager::StartNewGame() {
  if (isLeaving()) return;
  leavingTitle = true;
  MainGameController::Instance()->StartNewGame();
}

void TitleScreenManager::PlaySingleSaveGame() {
  if (isLeaving()) return;
  lastSaveFound = StandaloneSaveHelper::GetSingleSave();
  // The chain describes the read just made, so it must be fetched after GetSingleSave().
  // lastSaveFound is set before a menu opens, and PlayFromLastSaveFound can then continue from it
  // without reading again.
  const StandaloneSaveHelper::Chain& chain = StandaloneSaveHelper::lastChain();
  if (chain.singleSaveCorrupt && chain.fallbackSaveMissing) {
    (chain.rizodazSaveCorrupt ? corruptRizodazSave : corruptFallbackSave)->ToggleMenu();
  } else {
    PlayFromLastSaveFound();
  }
}

void TitleScreenManager::PlayFromSave(const std::shared_ptr<GameState>& save) {
  if (!save) {
    // StartNewGame makes the isLeaving() check itself.
    StartNewGame();
  } else if (!isLeaving()) {
    SavedGameUI::ContinueGameState(*save);
  }
}

void TitleScreenManager::DeleteSingleSaveGame() {
  if (isLeaving()) return;
  log::info("TitleScreenManager deleting single save!");
  // The file goes first, so that the reloaded list no longer finds it. Clearing lastSaveFound
  // makes a later PlayFromLastSaveFound start a new game.
  StandaloneSaveHelper::DeleteSingleSaveFile();
  LoadGameList::ReloadSaves();
  lastSaveFound = nullptr;
}

// The creator saves the run that it is given, so that must be the one on disk.
void TitleScreenManager::RebuildADad() {
  if (isLeaving()) return;
  const std::shared_ptr<GameState> run = savedRun();
  if (!run) return StartNewGame();
  run->stringBrackleVars["RebuildADad"] = "True";
  MainGameController::Instance()->currentGameState = run;
  GoToScene("BuildADad");
}

void TitleScreenManager::GoToScene(const std::string& levelName) {
  if (isLeaving()) return;
  leavingTitle = true;
  TransitionManager::to(levelName);
}

void TitleScreenManager::QuitApplication() { app::quit(); }

void TitleScreenManager::ActivateSparkles() {
  // The first sparkle's active state shows whether the sequence has already run.
  if (!sparkles.empty() && !sparkles.front()->activeSelf()) start(showSparkles());
}

Sequence TitleScreenManager::showSparkles() {
  co_await endOfFrame();
  for (const Ref<Object>& sparkle : sparkles) {
    sparkle->setActive(true);
    // Each sparkle follows the one before by about 0.46 seconds, so the third lights up some 0.92
    // seconds after the first.
    co_await seconds(sparkleInterval);
  }
}

}  // namespace mt
