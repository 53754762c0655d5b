#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Listeners.h"

namespace mt {

class Selectable;

// On an item of a list: gives the selection up when the mouse leaves it.
class UISelectionHandler : public Component, public HoverListener {
 public:
  static void describe(Type<UISelectionHandler>& type);

  void DeselectSelf();
  virtual void DeselectAnyButMe();
  void DeselectAny();
  void onPointerExit(const Pointer&) override { DeselectSelf(); }

  Ref<Selectable> fallbackSelect;  // a control that shows nothing
};

// Also takes it from any other item when the mouse comes to this one.
class UISelectionPointerTakeover : public UISelectionHandler {
 public:
  static void describe(Type<UISelectionPointerTakeover>& type);

  void DeselectAnyButMe() override;
  void onPointerEnter(const Pointer&) override { DeselectAnyButMe(); }
};

// A virtual cursor that has been retired: it removes its object.
class UICursor : public Component {
  void onCreate() override;
};

}  // namespace mt
