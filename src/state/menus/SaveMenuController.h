#pragma once

#include <string>
#include <vector>

#include "engine/render/Cursor.h"
#include "shell/menus/ModalMenu.h"

namespace mt {

class AudioSource;
class Button;
class LoadGameMenu;
class Text;

// The pause menu. In the single-save mode it also saves the run whenever the application is interrupted.
class SaveMenuController : public Component {
 public:
  static inline ModalToggledEvent SaveMenuToggled;
  static constexpr int manualSaveLimit = 20;  // with more than this many listed, no other is made

  static void describe(Type<SaveMenuController>& type);
  static bool atSaveLimit();
  static bool anyOpen();

  void ToggleSaveMenu();
  void Save();
  void Load() { LoadMenu(); }
  void LoadMenu();
  void PromptSaveLimit() { saveLimitPrompt->ToggleMenu(); }
  void PromptGoToRizodaz() { rizodazPrompt->ToggleMenu(); }
  void PromptGoToTitle() { titlePrompt->ToggleMenu(); }
  void GoToRizodaz();
  void GoToScene(const std::string& levelName);
  void ActivateSaveIndicator();
  // Leaves the selection of a player with a pointer alone.
  void SelectIfController(Selectable* button);

  // For writers, through the SaveHistory beside it.
  void Rewind();
  void FastForward();
  void Restart();

  bool saveMenuActive = false;

  Ref<Object> savingIndicator;
  Ref<Animator> menuAnimator;
  Ref<Button> saveButton, rizodazButton;
  Ref<Text> debugView;
  Ref<LoadGameMenu> loadMenuGroup;
  Ref<ModalMenu> titlePrompt, rizodazPrompt, saveLimitPrompt;
  Ref<Selectable> DefaultSelect;      // for pointers
  Ref<Selectable> ConsoleSelectable;  // for keys and controllers

 private:
  void onCreate() override;
  void onUpdate() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;
  void onApplicationQuit() override;

  void open();
  void close();
  void OnModalToggled(Component& sender, const ModalToggledArgs& args);
  void SelectDefaultSelectable(Selectable* controllerSelect);
  void ReturnFromPrompt();
  Sequence ToggleMenuEOF();
  bool askedByKey() const;
  Sequence toggleByKeyEOF();

  Ref<Object> lastButton;  // selected before the menu opened
  Ref<Selectable> entry_;  // of this menu, selected before a window opened over it
  std::vector<Ref<AudioSource>> silenced_;
  cursor::Lock cursorLock_ = cursor::Lock::None;  // what the paused game had
};

}  // namespace mt
