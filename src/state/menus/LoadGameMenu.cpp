/*
 * Keeps a row for each run in LoadGameList and rebuilds the rows when asked to or when the number
 * of runs changes. A rebuild takes over the rows of runs that are still listed, makes rows for new
 * runs, destroys the leftovers and links the buttons for keys and controllers. A row that starts
 * to be deleted only leaves an index and a flag here; the next update does the rebuild and moves
 * the selection.
 */
#include "state/menus/LoadGameMenu.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "shell/input/SelectionHandlers.h"
#include "state/Utils.h"
#include "state/menus/SavedGameUI.h"
#include "state/saving/LoadGameList.h"

namespace mt {
namespace {

void stack(Selectable& above, Selectable& below) {
  Utils::ReNavButton(above, &below, "down");
  Utils::ReNavButton(below, &above, "up");
}

}  // namespace

REGISTER_COMPONENT(LoadGameMenu);

void LoadGameMenu::describe(Type<LoadGameMenu>& type) {
  type.field("scrollView", &LoadGameMenu::scrollView, required)
      .field("menuItem", &LoadGameMenu::menuItem, required)
      .field("BackButton", &LoadGameMenu::BackButton, required)
      .property("ElementsCount", &LoadGameMenu::ElementsCount);
}

ModalMenu& LoadGameMenu::window() const { return *object().get<ModalMenu>(); }

void LoadGameMenu::onEnable() {
  log::info("Connecting EVENT LISTENER");
  deleted_ = SavedGameUI::SavedGameDeleted.subscribe(this, &LoadGameMenu::OnSavedGameDeleted);
  LoadGameList::ensureRead();
  selectionIndex = -1;
  RecreateListAndNav();
}

void LoadGameMenu::onDisable() {
  log::info("DISABLING LOAD MENU");
  deleted_.reset();
}

void LoadGameMenu::onUpdate() {
  // Only the counts are compared. A change that leaves the count the same needs RefreshList or
  // RecreateUI to show.
  if (needsListUpdate || LoadGameList::SaveCount() != ElementsCount()) RecreateListAndNav();
}

void LoadGameMenu::RefreshList() {
  LoadGameList::ReloadSaves();
  RecreateListAndNav();
}

void LoadGameMenu::RecreateUI(int selectIndex) {
  selectionIndex = selectIndex;
  needsListUpdate = true;
}

void LoadGameMenu::RecreateListAndNav() {
  needsListUpdate = false;
  std::vector<Ref<SavedGameUI>> rows;
  for (const auto& run : *LoadGameList::saveFilesList) {
    SavedGameUI& row = takeRowFor(run);
    row.transform().setSiblingIndex(int(rows.size()));
    rows.emplace_back(row);
  }
  // takeRowFor has emptied the reference of each row it reused, so what is left in the old list
  // belongs to runs no longer listed.
  for (const Ref<SavedGameUI>& unlisted : std::exchange(uiElements, std::move(rows))) {
    if (unlisted) unlisted->object().destroy();
  }
  linkRows();
  // A rebuild with a row to select keeps the scroll position, so that deleting does not make the
  // list jump.
  if (selectionIndex < 0) scrollView->setPosition(1);
  if (window().isOpen()) selectAfterRebuild();
}

SavedGameUI& LoadGameMenu::takeRowFor(const std::shared_ptr<GameState>& run) {
  for (Ref<SavedGameUI>& row : uiElements) {
    // Emptying the old slot saves the row from being destroyed after the rebuild. Runs are matched
    // by pointer, so an equal run in another object gets a new row.
    if (row && row->gameState == run) return *std::exchange(row, nullptr);
  }
  SavedGameUI& row = *instantiate(menuItem, &scrollView->content->transform()).get<SavedGameUI>();
  row.LoadStub(run);
  for (auto* takeover : row.object().getAllInChildren<UISelectionPointerTakeover>(Search::IncludeInactive))
    takeover->fallbackSelect = window().DefaultSelect;
  return row;
}

void LoadGameMenu::linkRows() {
  Selectable* prevTrashButton = BackButton;
  Selectable* prevLoadButton = BackButton;
  // The last row gets no new link down, so the old links go first, or it could still lead to a row
  // that is gone.
  BackButton->down = nullptr;
  for (const Ref<SavedGameUI>& row : uiElements) {
    row->trashButton->down = row->loadButton->down = nullptr;
    stack(*std::exchange(prevTrashButton, row->trashButton), *row->trashButton);
    stack(*std::exchange(prevLoadButton, row->loadButton), *row->loadButton);
  }
  BackButton->right = BackButton->down;
  if (!uiElements.empty()) log::info("Load Button Selected as Default");
  window().SetFirstButton(uiElements.empty() ? BackButton : uiElements.front()->loadButton);
}

void LoadGameMenu::selectAfterRebuild() {
  if (selectionIndex < 0 || uiElements.empty()) {
    window().SelectDefaultSelectable();
  } else {
    // selectionIndex outlives the rebuild, and the list may have shrunk since: index 3 with three
    // rows left picks row 2.
    uiElements[std::min(selectionIndex, ElementsCount() - 1)]->trashButton->select();
  }
}

void LoadGameMenu::OnSavedGameDeleted(SavedGameUI& row) {
  const auto found = std::ranges::find(uiElements, &row, &Ref<SavedGameUI>::get);
  if (found == uiElements.end()) return BackButton->select();
  const int index = int(found - uiElements.begin());
  log::info("REMOVING INDEX AT: {}", index);
  log::info("Count : {}", ElementsCount());
  // The next row moves up into the freed place, so the index stays, except at the end: of three
  // rows, deleting 2 selects 1. Deleting a single row gives -1, the window's default.
  RecreateUI(index == ElementsCount() - 1 ? index - 1 : index);
}

}  // namespace mt
