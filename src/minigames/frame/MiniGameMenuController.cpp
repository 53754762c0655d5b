/*
 * Makes a box for each listed minigame, shows the unlocked ones, links them for keys and pad, and
 * starts the chosen game. onCreate makes the boxes, which showBoxes needs; showBoxes fills
 * _selectables, and LinkNavigation works from that list. PlayMiniGame puts the current run in
 * runSetAside and plays on a clone. The next onCreate finds that run, restores it and opens the
 * window.
 */
#include "minigames/frame/MiniGameMenuController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/TransitionManager.h"
#include "shell/menus/ModalMenu.h"
#include "state/MainGameController.h"
#include "state/Utils.h"
#include "state/records/GameState.h"
#include "state/records/GlobalSave.h"

namespace mt {
namespace {

// Must match the boxes in a row of the grid, or up and down lead to the wrong box.
constexpr int columns = 2;
constexpr std::size_t fingersThatShowAll = 4;

// A replay plays with a copy of the run, since every story scene writes its place into it.
RunState<std::shared_ptr<GameState>> runSetAside;

bool isUnlocked(const GlobalSave& save, const std::string& key) {
  for (const auto& [dad, dates] : save.AllDadDateHistory.DadDateMap) {
    if (std::ranges::any_of(dates, [&](const auto& date) { return date->sceneName == key; })) return true;
  }
  return std::ranges::count(save.MiniGamesUnlocked, key) > 0;
}

}  // namespace

REGISTER_COMPONENT(MiniGameMenuController);

void MiniGameMenuController::MinigameBox::describe(Type<MinigameBox>& type) {
  type.field("Name", &MinigameBox::Name, required)
      .field("DateToUnlock", &MinigameBox::DateToUnlock, required)
      .field("Scene", &MinigameBox::Scene, required)
      .field("Block", &MinigameBox::Block);
}

void MiniGameMenuController::describe(Type<MiniGameMenuController>& type) {
  using Self = MiniGameMenuController;
  type.field("backBtn", &Self::backBtn, required)
      .field("scrollRect", &Self::scrollRect, required)
      .field("tally", &Self::tally, required)
      .field("emptyNotice", &Self::emptyNotice, required)
      .field("boxTemplate", &Self::boxTemplate, required)
      .field("MinigameBoxes", &Self::MinigameBoxes)
      .field("onReturn", &Self::onReturn)
      .method("PlayMiniGame", &Self::PlayMiniGame);
}

void MiniGameMenuController::onCreate() {
  for (MinigameBox& box : MinigameBoxes) makeBox(box);
  if (!*runSetAside) return;
  // The clone is dropped here, and with it what the replay wrote. Emptying runSetAside keeps a
  // later menu from opening its window by itself.
  MainGameController::Instance()->currentGameState = std::exchange(*runSetAside, nullptr);
  // Put off so that the window opens after onCreate has returned, not in the middle of it.
  after(0, [this] {
    onReturn();
    object().get<ModalMenu>()->ToggleMenu();
  });
}

void MiniGameMenuController::makeBox(MinigameBox& box) {
  box.Obj = &instantiate(boxTemplate, &scrollRect->transform());
  box.Obj->name = box.Scene;
  // The click passes the object, and PlayMiniGame finds the box that holds it.
  box.Obj->get<Button>()->onClick.add(*this, [this, obj = box.Obj] { PlayMiniGame(obj); });
  box.Obj->descendant("Caption")->get<Text>()->text = box.Name;
}

// Some games show the player's dad.
void MiniGameMenuController::onEnable() {
  if (object().get<ModalMenu>()->isOpen()) MainGameController::Instance()->LoadInitialSave();
}

void MiniGameMenuController::onUpdate() {
  // This repeats while the fingers stay down; showBoxes rebuilds its list from nothing, so no box
  // is listed twice.
  if (CheatTouchDetected()) showBoxes(true);
}

bool MiniGameMenuController::CheatTouchDetected() { return input::touches().size() >= fingersThatShowAll; }

void MiniGameMenuController::showBoxes(bool evenLocked) {
  const GlobalSave& save = MainGameController::Instance()->GlobalSave();
  _selectables.clear();
  for (const MinigameBox& box : MinigameBoxes) {
    // Boxes are switched on below but never off, so a locked one stays as the template made it.
    if (!evenLocked && !isUnlocked(save, box.DateToUnlock)) continue;
    box.Obj->descendant("Picture")->get<Image>()->sprite =
        resources::find<Sprite>("Image/Minigames/" + box.Scene);
    box.Obj->setActive(true);
    _selectables.push_back(box.Obj->get<Selectable>());
  }
  tally->text = fmt::format("{} of {}", _selectables.size(), MinigameBoxes.size());
  emptyNotice->setActive(_selectables.empty());
  LinkNavigation();
}

void MiniGameMenuController::LinkNavigation() {
  const int shown = int(_selectables.size());
  for (int i = 0; i < shown; ++i) {
    // With five boxes shown, box 2 links left to 1, right to 3, up to 0 and down to 4. An index
    // below 0 leads to the back button, as up from box 1 does; one past the end, as down from box
    // 3, sets no link.
    const auto link = [&](int other, const char* direction) {
      if (other < shown)
        Utils::ReNavButton(*_selectables[i], other < 0 ? backBtn : _selectables[other], direction);
    };
    link(i - 1, "left");
    link(i + 1, "right");
    link(i - columns, "up");
    link(i + columns, "down");
  }
  const Ref<ModalMenu> window = object().get<ModalMenu>();
  // With no box shown, the back button gets no new links and the window keeps the first button it
  // had.
  if (shown > 0) {
    for (const char* direction : {"down", "right"}) Utils::ReNavButton(*backBtn, _selectables[0], direction);
    window->SetFirstButton(_selectables[0]);
  }
  if (window->isOpen()) window->SelectDefaultSelectable();
}

void MiniGameMenuController::PlayMiniGame(Object* obj) {
  const auto box =
      std::ranges::find_if(MinigameBoxes, [&](const auto& each) { return each.Obj.get() == obj; });
  if (box == MinigameBoxes.end())
    return log::error("Couldn't find minigame box info, called from: {}", obj->name);
  // A second start during the transition would set the clone aside in place of the real run, which
  // would then be lost.
  if (TransitionManager::Instance()->transitioning()) return;

  MainGameController& game = *MainGameController::Instance();
  game.autoSaveEverywhere = false;
  *runSetAside = std::exchange(game.currentGameState, game.currentGameState->clone());
  TransitionManager::to(box->Scene, {.block = box->Block, .restoreStage = false});
}

}  // namespace mt
