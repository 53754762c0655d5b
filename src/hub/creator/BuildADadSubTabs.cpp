/*
 * Switches a picker between two sets of groups by setting them active or inactive. SwitchSection
 * stores the sets, and the bumpers then turn on one of two toggles, whose state
 * SwitchToPartSection and SwitchToColorSection check before they call show. Each toggle's state is
 * passed to its animator every frame.
 */
#include "hub/creator/BuildADadSubTabs.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace mt {

REGISTER_COMPONENT(BuildADadSubTabToggle);

void BuildADadSubTabToggle::describe(Type<BuildADadSubTabToggle>& type) {
  type.field("toggle", &BuildADadSubTabToggle::toggle, required)
      .field("animator", &BuildADadSubTabToggle::animator, required);
}

void BuildADadSubTabToggle::onUpdate() { animator->setBool("isOn", toggle->isOn()); }

REGISTER_COMPONENT(BuildADadSubTabs);

void BuildADadSubTabs::describe(Type<BuildADadSubTabs>& type) {
  type.field("partToggle", &BuildADadSubTabs::partToggle, required)
      .field("colorToggle", &BuildADadSubTabs::colorToggle, required)
      .method("PressPartTab", &BuildADadSubTabs::PressPartTab)
      .method("PressColorTab", &BuildADadSubTabs::PressColorTab)
      .method("SwitchToPartSection", &BuildADadSubTabs::SwitchToPartSection)
      .method("SwitchToColorSection", &BuildADadSubTabs::SwitchToColorSection);
}

void BuildADadSubTabs::onUpdate() {
  const bool left = input::buttonDown("LeftBumper");
  if (!left && !input::buttonDown("RightBumper")) return;
  // Left wins if both bumpers go down in the same frame.
  left ? PressPartTab() : PressColorTab();
  // The focus follows, if it was in the group that has gone.
  const Ref<Object> selected = ui::selected();
  // at(0) throws on an empty section, so the section switched to needs at least one group whenever
  // the focus may have been hidden.
  if (selected && !selected->active()) ui::selectFirstIn(*(left ? partSection : colorSection).at(0));
}

void BuildADadSubTabs::PressPartTab() { partToggle->toggle->setOn(true); }

void BuildADadSubTabs::PressColorTab() { colorToggle->toggle->setOn(true); }

void BuildADadSubTabs::SwitchSection(Section partSectionIn, Section colorSectionIn) {
  partSection = std::move(partSectionIn);
  colorSection = std::move(colorSectionIn);
  PressPartTab();
  // Called directly, so that the new groups are set right even if the part toggle was already on.
  show(true, false);
}

void BuildADadSubTabs::SwitchToPartSection(Toggle* toggle) {
  // A toggle that has gone off is ignored, or it could undo what the other one has shown.
  if (toggle->isOn()) show(true, false);
}

void BuildADadSubTabs::SwitchToColorSection(Toggle* toggle) {
  if (toggle->isOn()) show(false, true);
}

void BuildADadSubTabs::show(bool styles, bool colors) {
  for (const Ref<Object>& group : partSection) group->setActive(styles);
  for (const Ref<Object>& group : colorSection) group->setActive(colors);
}

}  // namespace mt
