/*
 * Scrolls content behind a viewport along one axis. The distance scrolled is not stored but read
 * from where the content lies, so a move made elsewhere is picked up. Dragging moves the content
 * at once and leaves a velocity behind, while the wheel and a followed selection set a goal.
 * onLateUpdate then glides to the goal or lets the velocity run out, and brings the scrollbar into
 * line.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Ui.h"

namespace mt {
namespace {

constexpr float wheelStep = 130;    // units a notch
constexpr float revealMargin = 28;  // units; leaves room for the focus ring
constexpr float glideRate = 18;     // these three are exponential, per second
constexpr float frictionRate = 3;
constexpr float flingSampleRate = 25;
constexpr float stretch = 0.35f;     // of a pull past the end
constexpr float restingSpeed = 10;   // units a second
constexpr float nearEnough = 0.25f;  // units

// The share of the remaining way to cover in this frame, which keeps the pace the same at any
// frame rate: a rate of 18 covers about 26% in a sixtieth of a second.
float easing(float rate) { return 1 - std::exp(-rate * time::realDelta()); }

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::describe(Type<ScrollView>& type) {
  type.field("content", &ScrollView::content, required)
      .field("scrollbar", &ScrollView::scrollbar)
      .field("horizontal", &ScrollView::horizontal)
      .field("elastic", &ScrollView::elastic)
      .field("followsSelection", &ScrollView::followsSelection)
      .property("position", &ScrollView::position);
}

void ScrollView::onCreate() {
  UiElement::onCreate();
  if (scrollbar) scrollbar->onValueChanged.add(*this, [this] { setPosition(scrollbar->value()); });
}

void ScrollView::onDisable() {
  grip_ = goal_ = std::nullopt;
  velocity_ = 0;
  followed_ = nullptr;
}

float ScrollView::hiddenLength() const {
  const float hidden = (content->size() - viewport().size())[along()];
  // A sliver counts as nothing, so content that fits but for rounding does not scroll.
  return hidden > nearEnough ? hidden : 0;
}

float ScrollView::withinEnds(float distance) const { return std::clamp(distance, 0.f, hiddenLength()); }

// Zero where the left edges meet, or the top edges for a vertical view; negative when pulled past
// the start.
float ScrollView::scrolled() const {
  const Vec2 at = content->transform().localPosition();
  const Rect own = content->rect();
  const Rect window = viewport().rect();
  return forwards(at + Vec2(own.x - window.x, own.max().y - window.max().y));
}

void ScrollView::scrollTo(float distance) {
  Vec2 at = content->anchoredPosition();
  // Moves by the difference from the present place, so the anchored position's own origin does not
  // matter.
  at[along()] += forwards(Vec2(distance - scrolled()));
  content->setAnchoredPosition(at);
}

// Runs from 0 at the left to 1 at the right, but from 1 at the top to 0 at the bottom. With 200
// hidden and 50 scrolled, it is 0.25 across or 0.75 down.
float ScrollView::position() const {
  const float fromStart = hiddenLength() > 0 ? clamp01(scrolled() / hiddenLength()) : 0;
  return horizontal ? fromStart : 1 - fromStart;
}

void ScrollView::setPosition(float position) {
  // The sizes must be current before the hidden length is taken from them. Goal and velocity go
  // too, or the next update would carry the content away again.
  rect().layOut();
  goal_.reset();
  velocity_ = 0;
  scrollTo(hiddenLength() * clamp01(horizontal ? position : 1 - position));
  if (scrollbar) scrollbar->setValueQuietly(position);
}

void ScrollView::reveal(const UiRect& part) {
  const Rect bounds = part.boundsIn(*content);
  const float start = horizontal ? bounds.x - content->rect().x : content->rect().max().y - bounds.max().y;
  const float least = start + bounds.size()[along()] + revealMargin - viewport().size()[along()];
  // Moves no further than needed. A part of 40 at 500 in a window of 300 allows 268 to 472: from 0
  // the goal is 268, from 600 it is 472. A part too long for the window shows its start.
  goal_ = std::min(std::max(goal_.value_or(scrolled()), least), start - revealMargin);
}

float ScrollView::pointerDistance(Vec2 screenPoint) const {
  return forwards(viewport().fromScreen(screenPoint).value_or(Vec2()));
}

void ScrollView::onDragBegin(const Pointer& pointer) {
  // Taken from where the pointer was a frame ago, so the first onDrag applies this frame's motion
  // but does not jump by the way to the drag threshold.
  grip_ = scrolled() - pointerDistance(pointer.position - pointer.delta);
  goal_.reset();
  velocity_ = 0;
}

void ScrollView::onDrag(const Pointer& pointer) {
  if (!grip_) return;
  const float wanted = *grip_ + pointerDistance(pointer.position);
  // A pull of 100 past the end shows as 35 when elastic, else as 0.
  const float reached = lerp(withinEnds(wanted), wanted, elastic ? stretch : 0);
  if (time::realDelta() > 0)
    velocity_ = lerp(velocity_, (reached - scrolled()) / time::realDelta(), easing(flingSampleRate));
  scrollTo(reached);
}

// The velocity stays, for coast to carry on.
void ScrollView::onDragEnd(const Pointer&) { grip_.reset(); }

void ScrollView::onWheel(Vec2 notches) {
  // Builds on a goal not yet reached, so quick notches add up.
  goal_ =
      withinEnds(goal_.value_or(scrolled()) + (horizontal ? notches.x - notches.y : -notches.y) * wheelStep);
}

void ScrollView::followSelection() {
  Object* selected = input::usingKeys() ? ui::selected().get() : nullptr;
  // Reveals a selection once, when it changes, so that the user can scroll away from it. Leaving
  // the keys clears it, and coming back to them reveals it again.
  if (std::exchange(followed_, selected) == selected || !selected) return;
  const UiRect* part = UiRect::of(*selected);
  if (!part || !selected->transform().isUnder(content->transform())) return;
  rect().layOut();
  reveal(*part);
}

// A goal comes first; content past an end is drawn back the same way, or at once when not elastic.
// Otherwise a fling runs on, and if elastic may pass the end, to be drawn back in the next frame.
void ScrollView::coast() {
  const float now = scrolled();
  const float goal = withinEnds(goal_.value_or(now));
  if (goal_ || std::abs(goal - now) > nearEnough / 10) {
    const bool arrives = std::abs(goal - now) < nearEnough || (!goal_ && !elastic);
    scrollTo(arrives ? goal : lerp(now, goal, easing(glideRate)));
    if (arrives) goal_.reset();
    velocity_ = 0;
  } else if (std::abs(velocity_) > restingSpeed) {
    const float next = now + velocity_ * time::realDelta();
    scrollTo(elastic ? next : withinEnds(next));
    velocity_ *= 1 - easing(frictionRate);
  }
}

void ScrollView::onLateUpdate() {
  if (followsSelection) followSelection();
  if (!grip_) coast();
  if (!scrollbar) return;
  // The share that is visible: content of 1000 with 600 hidden gives 0.4.
  scrollbar->size = hiddenLength() > 0 ? 1 - hiddenLength() / content->size()[along()] : 1;
  scrollbar->setValueQuietly(position());
}

}  // namespace mt
