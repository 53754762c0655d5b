#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

class Animator;
class Selectable;

struct ModalToggledArgs {
  std::string WindowName;
  bool Open = false;
  bool isSubmodal = false;
};

using ModalToggledEvent = Event<Component&, const ModalToggledArgs&>;

// For a component beside a ModalMenu that knows better what to select when the window is on top again.
class ModalSelector {
 public:
  virtual void SelectDefaultSelectable() = 0;

 protected:
  ~ModalSelector() = default;
};

// A window over the screen. It hides itself at start, and Cancel presses its "Secondary Button".
class ModalMenu : public Component {
 public:
  static void describe(Type<ModalMenu>& type);
  static inline ModalToggledEvent ModalToggled;
  // The active windows, without those that wait under the pause menu.
  static std::vector<ModalMenu*> awake();
  static int openCount();  // sub-modals aside; a window counts until it has faded out

  void ToggleMenu();
  void DeactivateSelf();  // the closing animation's last event
  bool isOpen() const;
  bool isClosing() const;
  bool CloseIfNoSubmodal() const { return !subModalOpen; }  // only asks

  void SetFirstButton(Selectable* firstButton);
  void SelectDefaultSelectable();
  void SelectDefaultSelectable(bool triggeredEOF);

  Ref<Animator> anim;
  Ref<Selectable> DefaultSelect;      // for pointers: unseen, and every key leads from it to the next one
  Ref<Selectable> ConsoleSelectable;  // for keys and controllers
  bool isSubmodal = false;

 private:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;
  void onDisable() override;

  void Cancel();
  void RaiseMenuToggled(bool open);
  void OnModalToggled(Component& sender, const ModalToggledArgs& args);
  Sequence SelectDefaultSelectableEOF();

  bool subModalOpen = false;
  bool opened_ = false;
  long openedFrame_ = 0;
  bool cancelHeld_ = false;  // it went down while this window was on top
  Subscription modalToggled_, deletePromptToggled_;
};

// Toggles a window at the end of the frame, when the press that asked for it is over.
class ToggleModal : public Component {
 public:
  static void describe(Type<ToggleModal>& type);

  void CallToggleModal() { start(ToggleEOF()); }

  Ref<ModalMenu> modal;

 private:
  Sequence ToggleEOF();
};

}  // namespace mt
