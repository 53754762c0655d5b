/*
 * Keeps the handle's place on the track and the value in step, in both directions. Positions are
 * fractions of the track, and the handle's start runs from 0 to 1 less its length, so a value maps
 * to a start by that factor and a pointer maps back by dividing by it. A press fixes the grip that
 * later drags subtract.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/Engine.h"

namespace mt {
namespace {

constexpr float shortestHandle = 0.1f;  // of the track
// Below 1, so that onDrag does not divide by zero.
constexpr float longestHandle = 0.99f;

}  // namespace

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::describe(Type<Scrollbar>& type) {
  type.inherit<Selectable>()
      .property("value", &Scrollbar::value, &Scrollbar::setValue)
      .field("size", &Scrollbar::size)
      .field("handle", &Scrollbar::handle, required)
      .field("onValueChanged", &Scrollbar::onValueChanged);
}

Scrollbar::Scrollbar() {
  feedback = Feedback::Tint;
  navigation = Navigation::None;
}

void Scrollbar::setValue(float value) {
  if (std::exchange(value_, clamp01(value)) != clamp01(value)) onValueChanged(value_);
}

float Scrollbar::handleLength() const { return std::clamp(size, shortestHandle, longestHandle); }

void Scrollbar::arrange(Axis axis) {
  if (axis != Vertical) return;  // by now both sides are known
  Anchors anchors{Vec2(0), Vec2(1)};
  anchors.min[along()] = value_ * (1 - handleLength());
  anchors.max[along()] = anchors.min[along()] + handleLength();
  handle->setAnchors(anchors);
}

float Scrollbar::fractionAt(const Pointer& pointer) const {
  const Rect track = rect().rect();
  return ((rect().fromScreen(pointer.position).value_or(Vec2()) - track.min()) / track.size())[along()];
}

void Scrollbar::onPointerDown(const Pointer& pointer) {
  Selectable::onPointerDown(pointer);
  // At value 0.5 and size 0.2 the handle spans 0.4 to 0.6. A press at 0.45 grips 0.05 and changes
  // nothing; one at 0.9 misses, grips the middle and moves the value to 1.
  grip_ = fractionAt(pointer) - value_ * (1 - handleLength());
  if (grip_ < 0 || grip_ > handleLength()) grip_ = handleLength() / 2;
  onDrag(pointer);
}

void Scrollbar::onDrag(const Pointer& pointer) {
  if (isInteractable()) setValue((fractionAt(pointer) - grip_) / (1 - handleLength()));
}

}  // namespace mt
