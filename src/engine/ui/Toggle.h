#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace mt {

// Lets one of its toggles be on at a time: those below it, and those that name it.
class ToggleGroup final : public Component {
 public:
  static void describe(Type<ToggleGroup>& type);

  bool allowNone = false;  // pressing the toggle that is on switches it off
};

// A control that is on or off.
class Toggle : public Selectable {
 public:
  static void describe(Type<Toggle>& type);

  bool isOn() const { return on_; }
  void setOn(bool on);  // calls onValueChanged when that is a change
  void setOnQuietly(bool on);

  void onPointerClick(const Pointer&) override { flip(); }
  void onSubmit() override;

  Ref<Graphic> mark;  // shown while it is on
  Ref<ToggleGroup> group;
  Callback onValueChanged;  // with the new state

 protected:
  void onCreate() override;

 private:
  const ToggleGroup* effectiveGroup() const;
  void setFromContent(bool on) { created() ? setOn(on) : setOnQuietly(on); }
  void flip();

  bool on_ = false;
};

}  // namespace mt
