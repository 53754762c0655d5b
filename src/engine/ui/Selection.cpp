/*
 * Holds the one selected object and sends it the moves, submits and cancels that keys and sticks
 * produce. Each frame a move is handled first, so a submit in the same frame goes to the control
 * just moved to.
 */
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Frame.h"
#include "engine/core/Tell.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"

namespace mt::ui {
namespace {

constexpr float pushThreshold = 0.5f;  // of an axis
constexpr float repeatDelay = 0.4f;    // seconds
constexpr float repeatInterval = 0.11f;

struct Selection {
  Ref<Object> object;
  std::optional<Direction> held;
  float untilRepeat = 0;
};

RunState<Selection> selection;

std::optional<Direction> pushedDirection() {
  const float x = input::axis("Horizontal");
  const float y = input::axis("Vertical");
  if (std::max(std::abs(x), std::abs(y)) < pushThreshold) return std::nullopt;
  // An exact diagonal counts as vertical.
  if (std::abs(x) > std::abs(y)) return x > 0 ? Direction::Right : Direction::Left;
  return y > 0 ? Direction::Up : Direction::Down;
}

void moveWithRepeat() {
  const std::optional<Direction> pushed = pushedDirection();
  // Letting go is stored too, so the next push is new even in the same direction.
  const bool isNew = std::exchange(selection->held, pushed) != pushed;
  selection->untilRepeat -= time::realDelta();
  if (!pushed || (!isNew && selection->untilRepeat > 0)) return;
  // Holding right moves at once, again after 0.4 seconds, then about every 0.11.
  selection->untilRepeat = isNew ? repeatDelay : repeatInterval;
  tell(selected(), &SelectionListener::onMove, *pushed);
}

const FrameHook followKeys(
    Phase::Ui,
    [] {
      moveWithRepeat();
      if (input::buttonDown("UISubmit")) tell(selected(), &SelectionListener::onSubmit);
      if (input::buttonDown("Cancel")) tell(selected(), &SelectionListener::onCancel);
    },
    -10);

}  // namespace

Ref<Object> selected() { return selection->object; }

void select(Object* object) {
  if (object == selected()) return;
  // The new object is stored before the old one is told, so its listener already sees the new
  // selection.
  tell(std::exchange(selection->object, object), &SelectionListener::onDeselect);
  // A listener may have passed the selection on already.
  if (object == selected()) tell(object, &SelectionListener::onSelect);
}

bool selectFirstIn(const Object& root) {
  // The test below reads rectangles, which must be up to date.
  layOutNow();
  for (Selectable* control : root.getAllInChildren<Selectable>()) {
    if (!control->isFoundByKeys()) continue;
    control->select();
    return true;
  }
  return false;
}

}  // namespace mt::ui
