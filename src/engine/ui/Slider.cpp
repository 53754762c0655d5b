/*
 * Turns drags and sideways moves into a number, and places the fill and handle by it. Both kinds
 * of input go through slideTo, which refuses them while the control is blocked and ticks as the
 * value crosses notches.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineSeams.h"

namespace mt {
namespace {

constexpr float keyStepsAcross = 10;

}  // namespace

REGISTER_COMPONENT(Slider);

void Slider::describe(Type<Slider>& type) {
  type.inherit<Selectable>()
      .property("value", &Slider::value, &Slider::setFromContent)
      .field("min", &Slider::min)
      .field("max", &Slider::max)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("fill", &Slider::fill)
      .field("handle", &Slider::handle)
      .field("onValueChanged", &Slider::onValueChanged);
}

float Slider::value() const {
  // Rounds and clamps on reading, so value_ may lie outside the range.
  return std::max(min, std::min(wholeNumbers ? float(roundToInt(value_)) : value_, max));
}

void Slider::setValue(float newValue) {
  // Compares what is read: with whole numbers, going from 2.1 to 2.3 calls nothing.
  const float before = value();
  value_ = newValue;
  if (value() != before) onValueChanged(value());
}

float Slider::keyStep() const { return wholeNumbers ? 1 : (max - min) / keyStepsAcross; }

// Ticks once a key step, like a ratchet.
void Slider::slideTo(float newValue) {
  // From 0 to 1 a notch is 0.1, so 0.42 to 0.44 is silent and 0.46 ticks.
  const auto notch = [this] { return roundToInt((value() - min) / keyStep()); };
  if (!isInteractable() || max <= min) return;
  const int before = notch();
  setValue(newValue);
  if (notch() != before) acknowledge(engineSeams.notchSound);
}

void Slider::arrange(Axis axis) {
  if (axis != Horizontal) return;
  const float fraction = inverseLerp(min, max, value());
  if (fill) fill->setAnchors({{0, fill->anchors().min.y}, {fraction, fill->anchors().max.y}});
  // Both sideways anchors meet at one point, which the handle follows without stretching.
  if (handle) handle->setAnchors({{fraction, handle->anchors().min.y}, {fraction, handle->anchors().max.y}});
}

void Slider::onPointerDown(const Pointer& pointer) {
  Selectable::onPointerDown(pointer);
  onDrag(pointer);
}

void Slider::onDrag(const Pointer& pointer) {
  const UiRect& track = handle && handle->parent() ? *handle->parent() : rect();
  if (const std::optional<Vec2> point = track.fromScreen(pointer.position)) {
    slideTo(lerp(min, max, inverseLerp(track.rect().x, track.rect().max().x, point->x)));
  }
}

void Slider::onMove(Direction direction) {
  // An unreachable slider passes sideways moves on too, so the selection can leave it.
  if (direction == Direction::Up || direction == Direction::Down || !isReachable())
    return Selectable::onMove(direction);
  // Lands on notches: from 0.47, right gives 0.6 and left 0.4.
  const float steps =
      float(roundToInt((value() - min) / keyStep()) + (direction == Direction::Right ? 1 : -1));
  slideTo(min + steps * keyStep());
}

}  // namespace mt
