/*
 * Decides where the direction keys lead from a control. OptionLooper rewrites the links of the
 * buttons below it at the end of the frame in which it is enabled, while EZnav links a single
 * control when WorkIt is called and remembers the neighbours that it found.
 */
#include "shell/menus/MenuNavigation.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace mt {

REGISTER_COMPONENT(OptionLooper);
REGISTER_COMPONENT(EZnav);

void OptionLooper::describe(Type<OptionLooper>& type) {
  type.field("twoColumnGridLayout", &OptionLooper::twoColumnGridLayout);
}

Sequence OptionLooper::link() {
  co_await endOfFrame();  // some of the buttons may yet hide themselves
  const std::vector<Button*> buttons = object().getAllInChildren<Button>();
  const std::size_t count = buttons.size();
  for (std::size_t i = 0; i < count; ++i) {
    Button& button = *buttons[i];
    // Adding count first keeps the unsigned index from wrapping below zero: of 4 buttons, the
    // first leads back to (0 + 4 - 1) % 4 = 3. A lone button leads to itself.
    button.up = button.left = buttons[(i + count - 1) % count];
    button.down = button.right = buttons[(i + 1) % count];
    if (!twoColumnGridLayout) continue;
    // Up and down now move by a row of two and stop at the ends: of 5 buttons, index 3 goes up to
    // 1 and has nothing below, as 3 + 2 is not under 5.
    button.up = i >= 2 ? buttons[i - 2] : nullptr;
    button.down = i + 2 < count ? buttons[i + 2] : nullptr;
  }
}

void EZnav::describe(Type<EZnav>& type) {
  type.field("upSelectable", &EZnav::upSelectable)
      .field("downSelectable", &EZnav::downSelectable)
      .field("leftSelectable", &EZnav::leftSelectable)
      .field("rightSelectable", &EZnav::rightSelectable)
      .method("WorkIt", &EZnav::WorkIt);
}

void EZnav::WorkIt(bool up, bool down, bool left, bool right) {
  Selectable& baseSelectable = *object().get<Selectable>();
  const auto link = [&](Direction direction, Ref<Selectable>& stored, bool unchanged) {
    // Searched even when the flag is set, so the neighbour found now is the one that a later call
    // links.
    if (!stored) stored = baseSelectable.findNearest(direction);
    if (!unchanged) baseSelectable.neighbour(direction) = stored;
  };
  link(Direction::Up, upSelectable, up);
  link(Direction::Down, downSelectable, down);
  link(Direction::Left, leftSelectable, left);
  link(Direction::Right, rightSelectable, right);
  baseSelectable.navigation = Selectable::Navigation::Explicit;
}

}  // namespace mt
