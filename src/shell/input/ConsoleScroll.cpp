/*
 * Scrolls a ScrollView from the controller or keys. ConsoleScroll adds the stick's push to the
 * position, while ConsoleAutoScroll gathers the rows and then steps the view each frame until the
 * selected row and its neighbours fit. A position of 1 is the top and 0 the bottom.
 */
#include "shell/input/ConsoleScroll.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

namespace mt {
namespace {

constexpr float rowsInView = 6;
constexpr float rowsPerFrame = 0.75f;

}  // namespace

REGISTER_COMPONENT(ConsoleScroll);
REGISTER_COMPONENT(ConsoleAutoScroll);

void ConsoleScroll::describe(Type<ConsoleScroll>& type) {
  type.field("ScrollSpeedModifier", &ConsoleScroll::ScrollSpeedModifier);
}

void ConsoleScroll::onUpdate() {
  // The right stick wins whenever it is off zero.
  const float push = input::axis("RVertical") != 0 ? input::axis("RVertical") : input::axis("Vertical");
  if (push == 0) return;
  const Ref<ScrollView> view = object().get<ScrollView>();
  view->setPosition(clamp01(view->position() + push * ScrollSpeedModifier));
}

void ConsoleAutoScroll::describe(Type<ConsoleAutoScroll>& type) {
  type.method("GetElements", &ConsoleAutoScroll::GetElements);
}

void ConsoleAutoScroll::onCreate() {
  scrollRect = object().get<ScrollView>();
  // The view's own following would otherwise move it along with stepTowards.
  scrollRect->followsSelection = false;
}

void ConsoleAutoScroll::GetElements() {
  const std::vector<Selectable*> rows = scrollRect->content->object().getAllInChildren<Selectable>();
  uiElements.assign(rows.begin(), rows.end());
}

void ConsoleAutoScroll::onUpdate() {
  if (!input::usingKeys()) return;
  for (const Ref<Selectable>& element : uiElements) {
    if (element && element->isSelected()) return stepTowards(*element);
  }
}

// Everything here is a fraction of the content's height, counted from its top.
void ConsoleAutoScroll::stepTowards(const Selectable& element) {
  const UiRect& content = *scrollRect->content;
  const float row = 1.f / float(uiElements.size());
  const float scrolled = 1 - scrollRect->position();
  // The window's top runs from 0 to 1 minus six rows. With 12 rows scrolled halfway, low is 0.25
  // and high is 0.75; with six rows or fewer nothing scrolls.
  const float low = clamp01(lerp(0.f, 1 - rowsInView * row, scrolled));
  const float high = clamp01(low + rowsInView * row);
  const float place =
      inverseLerp(content.rect().max().y, content.rect().y, element.rect().boundsIn(content).center().y);
  // Looking one row ahead keeps a neighbour visible, and the clamp stops this at the ends. In that
  // example the fourth row lies at 0.29, and 0.29 - 0.08 is below 0.25, so scrolled drops by
  // 0.0625 to 0.4375.
  if (clamp01(place - row) < low) {
    scrollRect->setPosition(1 - clamp01(scrolled - rowsPerFrame * row));
  } else if (clamp01(place + row) > high) {
    scrollRect->setPosition(1 - clamp01(scrolled + rowsPerFrame * row));
  }
}

}  // namespace mt
