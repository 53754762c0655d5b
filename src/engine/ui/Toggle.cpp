/*
 * Switches a control on or off and, within a group, turns the others off when one comes on. A
 * press or a submit goes through flip, which applies the group's rule, then setOn, which stores
 * the state, clears the rest and calls onValueChanged last.
 */
#include "engine/ui/Toggle.h"

#include "engine/Engine.h"
#include "engine/EngineSeams.h"
#include "engine/ui/Graphic.h"

namespace mt {

REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::describe(Type<ToggleGroup>& type) { type.field("allowNone", &ToggleGroup::allowNone); }

REGISTER_COMPONENT(Toggle);

void Toggle::describe(Type<Toggle>& type) {
  type.inherit<Selectable>()
      .property("isOn", &Toggle::isOn, &Toggle::setFromContent)
      .field("mark", &Toggle::mark)
      .field("group", &Toggle::group)
      .field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::onCreate() {
  Selectable::onCreate();
  setOnQuietly(on_);
}

const ToggleGroup* Toggle::effectiveGroup() const {
  return group ? group : object().getInParents<ToggleGroup>();
}

void Toggle::setOnQuietly(bool on) {
  on_ = on;
  if (mark && created()) mark->setEnabled(on);
}

void Toggle::setOn(bool on) {
  if (on == on_) return;
  setOnQuietly(on);
  // Only switching on looks for a group, so the setOn(false) calls below go no further. The new
  // state is stored by now, and each toggle cleared reports before this one does.
  if (const ToggleGroup* own = on ? effectiveGroup() : nullptr) {
    for (Toggle* other : findAll<Toggle>(Search::IncludeInactive)) {
      if (other != this && other->on_ && other->effectiveGroup() == own) other->setOn(false);
    }
  }
  onValueChanged(on);
}

void Toggle::flip() {
  if (!isInteractable()) return;
  acknowledge(engineSeams.toggleSound);
  const ToggleGroup* own = effectiveGroup();
  if (!on_ || !own || own->allowNone) setOn(!on_);
}

void Toggle::onSubmit() {
  if (isReachable()) flip();
}

}  // namespace mt
