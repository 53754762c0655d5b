#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class Button;
class GameState;
class ModalMenu;
class SavedGameUI;
class ScrollView;
struct Template;

// The window that lists the saved runs, a row each. It sits beside a ModalMenu.
class LoadGameMenu : public Component {
 public:
  static void describe(Type<LoadGameMenu>& type);

  int ElementsCount() const { return int(uiElements.size()); }
  // Reads the save folder again.
  void RefreshList();
  // On the next update, which then selects that row's trash button, or below zero the window's default.
  void RecreateUI(int selectIndex = -1);
  ModalMenu& window() const;

  Ref<ScrollView> scrollView;
  Asset<Template> menuItem;
  Ref<Button> BackButton;

 private:
  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;

  void RecreateListAndNav();
  SavedGameUI& takeRowFor(const std::shared_ptr<GameState>& run);
  void linkRows();
  void selectAfterRebuild();
  void OnSavedGameDeleted(SavedGameUI& row);

  std::vector<Ref<SavedGameUI>> uiElements;  // from the top
  bool needsListUpdate = false;
  int selectionIndex = -1;
  Subscription deleted_;
};

}  // namespace mt
