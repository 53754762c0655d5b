#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

namespace mt {

class Component;
class Object;
class Transform;

// A handle to a change over time. Dropping it leaves the tween running; a sequence can co_await it.
// A tween reads its starting value when its delay ends, and dies with its target, without completing.
// Tweens on one value do not cancel each other: the newest writes last.
class Tween {
 public:
  static constexpr int forever = -1;
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  Tween delay(float seconds) const;
  Tween loop(int times = forever) const;
  Tween pingPong(int roundTrips = forever) const;
  Tween realTime() const;
  Tween onComplete(std::function<void()> callback) const;
  Tween onComplete(Component& owner, std::function<void()> callback) const;  // skipped if the owner is gone

  bool done() const;    // completed, cancelled or never started
  void cancel() const;  // stays where it is

 private:
  std::weak_ptr<State> state_;
};

namespace tween {

// Times are seconds and angles are Euler degrees; rotateLocal takes the shortest way.
Tween move(Transform& target, Vec3 to, float time, Easing easing = {});
Tween moveLocal(Transform& target, Vec3 to, float time, Easing easing = {});
Tween moveLocalAxis(Transform& target, int axis, float to, float time, Easing easing = {});  // 0 is x
Tween scale(Transform& target, Vec3 to, float time, Easing easing = {});
Tween rotateLocal(Transform& target, Vec3 to, float time, Easing easing = {});
Tween rotateBy(Transform& target, Vec3 degrees, float time, Easing easing = {});  // about its own axes

// Both die down and leave the local position as they found it, even when they overlap.
Tween shake(Transform& target, Vec3 amplitude, float time);
Tween punch(Transform& target, Vec3 offset, float time);

// A registered number or pair, or one part of a vector or colour: field(image, "color.a", 0, 0.5f).
Tween field(Component& target, std::string_view name, float to, float time, Easing easing = {});
Tween field(Component& target, std::string_view name, Vec2 to, float time, Easing easing = {});

// Calls `apply` each frame with the eased factor, or with a blend of two numbers, vectors or colours.
Tween run(Component& owner, float time, std::function<void(float)> apply, Easing easing = {});

inline Color blend(Color from, Color to, float t) { return lerp(from, to, t); }
template <class T>
T blend(T from, T to, float t) {
  return from * (1 - t) + to * t;  // not clamped: some eases overshoot
}

template <class T, class Apply>
Tween value(Component& owner, T from, T to, float time, Apply apply, Easing easing = {}) {
  return run(
      owner, time, [=](float t) { apply(blend(from, to, t)); }, easing);
}

// Every tween whose target is one of the object's components.
void cancel(Object& object);
bool running(const Object& object);

}  // namespace tween
}  // namespace mt
