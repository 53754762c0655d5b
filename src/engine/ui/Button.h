#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace mt {

// Makes its calls when it is clicked, tapped or submitted.
class Button : public Selectable {
 public:
  static void describe(Type<Button>& type);

  // As if the player had pressed it: nothing happens unless it is interactable.
  void click();

  void onPointerClick(const Pointer&) override { click(); }
  void onSubmit() override;

  Callback onClick;
};

}  // namespace mt
