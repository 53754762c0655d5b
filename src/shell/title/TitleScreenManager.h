#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class Animator;
class GameState;
class LoadGameMenu;
class Material;
class ModalMenu;
class Selectable;
struct ModalToggledArgs;

// Runs the title: its intro, the selection in its menu, and what the entries do.
class TitleScreenManager : public Component {
 public:
  static void describe(Type<TitleScreenManager>& type);

  void StartNewGame();
  // Continues the single save or a file behind it, and asks first when more than a few minutes are lost.
  void PlaySingleSaveGame();
  void PlayFromSave(const std::shared_ptr<GameState>& save);  // a new game without one
  void PlayFromLastSaveFound() { PlayFromSave(lastSaveFound); }
  void DeleteSingleSaveGame();
  void RebuildADad();
  void GoToScene(const std::string& levelName);
  void QuitApplication();

  void TriggerNext();
  void CloseMainMenu();
  void RememberSelectable(Ref<Selectable> newSelected) { LastSelected = newSelected; }
  void SelectDefaultSelectable();
  void ActivateSparkles();

  std::vector<Asset<Material>> dadBGs;  // these scroll elsewhere, and stand still here
  std::vector<Ref<Object>> sparkles;
  Ref<Selectable> defaultSelect;                             // unseen, for pointers
  Ref<Selectable> nullSelectable;                            // unseen, while the menu is shut
  Ref<Selectable> PlayButton;                                // the first entry in the single-save mode
  Ref<Selectable> ConsoleSelectable, ConsoleSelectableLoad;  // otherwise: without saves, and with some
  Ref<Object> startOverButton;                               // only while there is a single save to erase
  Ref<LoadGameMenu> loadMenu;
  Ref<ModalMenu> corruptRizodazSave, corruptFallbackSave;

 private:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;
  void onDisable() override { modalToggled_.reset(); }

  void OnModalToggled(Component& sender, const ModalToggledArgs& args);
  Selectable& firstEntry() const;
  bool isLeaving() const;
  Sequence showSparkles();

  Ref<Animator> animator;
  Ref<Selectable> LastSelected;
  std::shared_ptr<GameState> lastSaveFound;
  bool leavingTitle = false;
  bool modalOpen = false;
  Subscription modalToggled_;
};

}  // namespace mt
