/*
 * Runs changes over time, one step per frame. Each tween is a State owned by one shared list; the
 * Tween handles hold it weakly, so their setters do nothing once it has left the list. launch adds
 * a State with a begin function, which is called when the delay is over and returns the function
 * that writes each step. advanceAll steps the live tweens, turns an exception into a report on the
 * target, and then removes those that have ended or lost their target.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/Engine.h"
#include "engine/core/Frame.h"
#include "engine/motion/AnimatedField.h"

namespace mt {
namespace {

using Apply = std::function<void(float)>;

constexpr float timeTolerance = 1e-5f;  // seconds; frame times do not add up exactly
constexpr float punchSwings = 3;

}  // namespace

struct Tween::State {
  bool alive() const { return !ended && target; }
  void advance();

  Ref<Component> target;
  std::function<Apply()> begin;  // reads the starting value
  float duration = 0;
  Easing easing;
  // Empty until the delay is over, then kept for the whole run, so that repeated passes share one
  // starting value.
  Apply apply;
  std::function<void()> onComplete;
  double elapsed = 0;  // negative during the delay
  int passes = 1;
  bool pingPong = false;
  bool realTime = false;
  bool ended = false;
};

void Tween::State::advance() {
  elapsed += realTime ? time::realDelta() : time::delta();
  if (elapsed < 0) return;
  if (!apply) apply = begin();

  // A duration of zero or less ends on the first step, even with endless passes. Otherwise 0.5 s
  // with 2 passes ends once elapsed comes within the tolerance of 1 s.
  const bool last =
      duration <= 0 || (passes != forever && elapsed + timeTolerance >= double(duration) * passes);
  // A remainder would fall back to 0 at the very end, so the last step uses the pass count
  // instead: the easing clamps it to 1 for a plain tween, while the 2 passes of a round trip fold
  // back to 0, the start.
  const float progress = last ? std::max(passes, 1) : std::fmod(elapsed / duration, pingPong ? 2 : 1);
  apply(easing(pingPong ? mt::pingPong(progress, 1) : progress));
  // `apply` may have cancelled this tween, and then it must not complete.
  if (!last || ended) return;
  ended = true;
  if (onComplete) onComplete();
}

namespace {

RunState<std::vector<std::shared_ptr<Tween::State>>> tweens;

void advanceAll() {
  // By index: callbacks start new tweens, which wait for the next frame.
  for (std::size_t i = 0, count = tweens->size(); i < count; ++i) {
    // A callback may grow the list and move its pointers, but the State itself stays where it is,
    // so this reference holds.
    Tween::State& tween = *(*tweens)[i];
    if (!tween.alive()) continue;
    try {
      tween.advance();
    } catch (const std::exception& error) {
      tween.ended = true;
      tween.target->report(error);
    }
  }
  // Cancelling only marks a tween; it is removed here, after the loop, so the indexes above stay
  // valid.
  std::erase_if(*tweens, [](const auto& tween) { return !tween->alive(); });
}

const FrameHook hook(Phase::Tweens, advanceAll);

Tween launch(Component& target, float time, Easing easing, std::function<Apply()> begin) {
  // The braces fill the first four fields of State in order, so those must keep their places.
  return Tween(tweens->emplace_back(
      std::make_shared<Tween::State>(Tween::State{target, std::move(begin), time, easing})));
}

// Turns `from` by the share `t` of the shortest way to `to`, and on past it when an ease overshoots.
Quat between(Quat from, Quat to, float t) { return glm::slerp(from, to, t); }
Vec3 between(Vec3 from, Vec3 to, float t) { return tween::blend(from, to, t); }

template <class T>
Tween change(Transform& target, T (Transform::*get)() const, void (Transform::*set)(T), T to, float time,
             Easing easing) {
  return launch(target, time, easing, [=, &target]() -> Apply {
    return [=, &target, from = (target.*get)()](float t) { (target.*set)(between(from, to, t)); };
  });
}

// Adds an offset on top of whatever else moves the target.
Tween displace(Transform& target, float time, std::function<Vec3(float)> swing) {
  return tween::run(target, time, [&target, swing, applied = Vec3()](float t) mutable {
    // Its own last offset is taken off before the new one goes on: from 0.3 to 0.2 the total
    // changes by -0.1, and offsets from others survive. The factor 1 - t brings it to zero at the
    // end.
    const Vec3 offset = swing(t) * (1 - t);
    target.setOffset(target.offset() - applied + offset);
    applied = offset;
  });
}

Tween changeField(Component& target, std::string_view name, const Value& goal, float time, Easing easing) {
  const AnimatedField field(target, name);
  // The kind of field is checked and the goal parsed right away, so a mistake throws at the caller
  // and not in the frame loop.
  if (!field.smooth()) throw Error("\"{}\" is no number, vector or colour", name);
  return launch(target, time, easing, [field, to = field.parse(goal)]() -> Apply {
    return [=, from = field.read()](float t) { field.write(tween::blend(from, to, t)); };
  });
}

}  // namespace

Tween Tween::delay(float seconds) const {
  if (const auto state = state_.lock()) state->elapsed = -seconds;
  return *this;
}

Tween Tween::loop(int times) const {
  if (const auto state = state_.lock()) state->passes = times;
  return *this;
}

Tween Tween::pingPong(int roundTrips) const {
  if (const auto state = state_.lock()) state->pingPong = true;
  // Two round trips are 4 passes; forever is -1 and must not be doubled.
  return loop(roundTrips == forever ? forever : 2 * roundTrips);
}

Tween Tween::realTime() const {
  if (const auto state = state_.lock()) state->realTime = true;
  return *this;
}

Tween Tween::onComplete(std::function<void()> callback) const {
  if (const auto state = state_.lock()) state->onComplete = std::move(callback);
  return *this;
}

Tween Tween::onComplete(Component& owner, std::function<void()> callback) const {
  return onComplete([owner = Ref(&owner), callback] {
    if (owner) callback();
  });
}

bool Tween::done() const {
  const auto state = state_.lock();
  return !state || !state->alive();
}

void Tween::cancel() const {
  if (const auto state = state_.lock()) state->ended = true;
}

namespace tween {

Tween move(Transform& target, Vec3 to, float time, Easing easing) {
  return change(target, &Transform::position, &Transform::setPosition, to, time, easing);
}

Tween moveLocal(Transform& target, Vec3 to, float time, Easing easing) {
  return change(target, &Transform::localPosition, &Transform::setLocalPosition, to, time, easing);
}

Tween moveLocalAxis(Transform& target, int axis, float to, float time, Easing easing) {
  return launch(target, time, easing, [=, &target]() -> Apply {
    return [=, &target, from = target.localPosition()[axis]](float t) {
      // Read anew on each step, so that tweens on the other axes keep their progress.
      Vec3 position = target.localPosition();
      position[axis] = blend(from, to, t);
      target.setLocalPosition(position);
    };
  });
}

Tween scale(Transform& target, Vec3 to, float time, Easing easing) {
  return change(target, &Transform::localScale, &Transform::setLocalScale, to, time, easing);
}

Tween rotateLocal(Transform& target, Vec3 to, float time, Easing easing) {
  return change(target, &Transform::localRotation, &Transform::setLocalRotation, fromEuler(to), time, easing);
}

// In steps, so that turns that overlap add up.
Tween rotateBy(Transform& target, Vec3 degrees, float time, Easing easing) {
  const auto turn = [&target, degrees, turned = Quat()](float t) mutable {
    const Quat total = fromEuler(degrees * t);
    // Undoes the turn made so far and applies the new total, so only the difference is added.
    // Scaling the angles, rather than blending two rotations, lets a turn go beyond 180 degrees.
    target.setLocalRotation(glm::normalize(target.localRotation() * inverted(turned) * total));
    turned = total;
  };
  return run(target, time, turn, easing);
}

Tween shake(Transform& target, Vec3 amplitude, float time) {
  return displace(target, time, [amplitude](float) {
    return amplitude * Vec3{random::range(-1.f, 1.f), random::range(-1.f, 1.f), random::range(-1.f, 1.f)};
  });
}

Tween punch(Transform& target, Vec3 offset, float time) {
  // At t = 1/12 the sine is 1 and the fade leaves 11/12 of the offset.
  return displace(target, time, [offset](float t) { return offset * std::sin(t * punchSwings * 2 * pi); });
}

Tween field(Component& target, std::string_view name, float to, float time, Easing easing) {
  return changeField(target, name, to, time, easing);
}

Tween field(Component& target, std::string_view name, Vec2 to, float time, Easing easing) {
  return changeField(target, name, toValue(to), time, easing);
}

Tween run(Component& owner, float time, std::function<void(float)> apply, Easing easing) {
  return launch(owner, time, easing, [apply] { return apply; });
}

void cancel(Object& object) {
  for (const auto& tween : *tweens) {
    // alive() comes first, since the target may be gone.
    if (tween->alive() && &tween->target->object() == &object) tween->ended = true;
  }
}

bool running(const Object& object) {
  return std::ranges::any_of(
      *tweens, [&](const auto& tween) { return tween->alive() && &tween->target->object() == &object; });
}

}  // namespace tween
}  // namespace mt
