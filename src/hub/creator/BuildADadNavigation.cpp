/*
 * Passes keyboard or controller focus straight on to a neighbour: up, left or right. onUpdate
 * keeps those neighbours current from the selection, where a selected toggle becomes the way up
 * and an open tab supplies left and right. onSelect then reads them, so the way on depends on what
 * was selected before.
 */
#include "hub/creator/BuildADadNavigation.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "hub/creator/BuilderToggles.h"
#include "hub/creator/PartPicker.h"

namespace mt {

REGISTER_COMPONENT(BuildADadNavigation);

void BuildADadNavigation::describe(Type<BuildADadNavigation>& type) {
  type.field("sel", &BuildADadNavigation::sel, required)
      .method("ChangeSection", &BuildADadNavigation::ChangeSection);
}

void BuildADadNavigation::onUpdate() {
  const Ref<Object> selected = ui::selected();
  if (!selected) return;
  if (const Ref<Toggle> toggle = selected->get<Toggle>()) sel->up = toggle;
  // The tab that is open at the start has announced no change.
  if (PartSectionTab* tab = selected->tryGet<PartSectionTab>()) ChangeSection(tab);
}

void BuildADadNavigation::ChangeSection(PartSectionTab* tab) {
  if (!tab->toggle->isOn()) return;
  sel->left = tab->toggle;
  sel->right = tab->partPicker->firstButton;
}

// A stick is never quite level, so only the stronger axis counts.
void BuildADadNavigation::onSelect() {
  if (!input::usingKeys()) return;
  const float x = input::axis("Horizontal");
  if (std::abs(x) <= std::abs(input::axis("Vertical"))) {
    // Ties come here as well: with both axes at 0 the test is 0 <= 0 and the focus goes up, while
    // x = -0.8 against 0.3 goes left.
    start(selectAtEndOfFrame(sel->up));
  } else if (const Ref<Selectable> next = x < 0 ? sel->left : sel->right) {
    next->select();
  }
}

Sequence BuildADadNavigation::selectAtEndOfFrame(Ref<Selectable> control) {
  co_await endOfFrame();
  if (control) control->select();
}

}  // namespace mt
