#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/Listeners.h"

namespace mt {

// Makes calls that a scene wires to what pointers and the selection do to its object.
class UiTrigger final : public Component,
                        public HoverListener,
                        public PressListener,
                        public SelectionListener {
 public:
  static void describe(Type<UiTrigger>& type);

  void onPointerEnter(const Pointer&) override { enter(); }
  void onPointerExit(const Pointer&) override { exit(); }
  void onPointerDown(const Pointer&) override { down(); }
  void onPointerUp(const Pointer&) override { up(); }
  void onPointerClick(const Pointer&) override { click(); }
  void onSelect() override { select(); }
  void onDeselect() override { deselect(); }
  void onSubmit() override { submit(); }
  void onCancel() override { cancel(); }

  Callback enter, exit, down, up, click, select, deselect, submit, cancel;
};

}  // namespace mt
