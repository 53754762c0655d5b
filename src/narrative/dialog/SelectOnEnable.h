#pragma once

#include "engine/core/Component.h"

namespace mt {

class Selectable;

// Selects its control when it is enabled, and gives the keys a place to start when nothing is selected.
class SelectOnEnable : public Component {
 public:
  static void describe(Type<SelectOnEnable>& type);

  Ref<Selectable> ConsoleSelectable;  // takes the own control's place for keys and controllers

 private:
  void onEnable() override;
  void onUpdate() override;
};

}  // namespace mt
