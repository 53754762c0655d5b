#pragma once

#include <vector>

#include "shell/menus/ModalMenu.h"

namespace mt {

// A part of the hub that takes the selection back when the last window over it has closed.
class HubFocus : public Component {
 public:
  virtual void SelectDefaultSelectable() = 0;

 protected:
  void onEnable() override;
  void onDisable() override { listeners_.clear(); }
  virtual void onWindowToggled(bool open) = 0;
  virtual void onWindowsClosed() = 0;

  // Selects nothing until the player has used some device.
  static void selectForDevice(Selectable* forKeys, Selectable* forPointers);

  int modalsOpen = 0;
  bool saveMenuOpen = false;

 private:
  void ModalMenu_ModalToggled(Component& sender, const ModalToggledArgs& e);
  void SaveMenuController_SaveMenuToggled(Component& sender, const ModalToggledArgs& e);
  void windowToggled(bool open);

  std::vector<Subscription> listeners_;
};

}  // namespace mt
