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
  virtual void onWindowOpened() {}
  virtual void onWindowsClosed() = 0;

  // Selects nothing until the player has used some device.
  static void selectForDevice(Selectable* forKeys, Selectable* forPointers);

  int modalsOpen = 0;
  bool saveMenuOpen = false;

 private:
  void windowToggled(bool open);

  std::vector<Subscription> listeners_;
};

}  // namespace mt
