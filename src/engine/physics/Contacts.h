#pragma once

#include <map>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mt {

class Collider;

// The pairs of colliders that touch in one step, in an order that is the same in every run.
class Contacts {
 public:
  struct Pair {
    Ref<Collider> first, second;
    Vec3 point;
    Vec3 normal;  // towards the first
  };

  void add(Collider& a, Collider& b, Vec3 point = {}, Vec3 normalTowardsA = {});
  void addAll(const Contacts& other);
  // Also drops the pairs of which one is gone.
  template <class Test>
  void removeIf(Test test) {
    std::erase_if(pairs_, [&](const auto& entry) {
      const Pair& pair = entry.second;
      return !pair.first || !pair.second || test(*pair.first, *pair.second);
    });
  }

  // Take on the pairs of a new step, and tell the listeners what began, went on and ended.
  void advanceTriggers(Contacts now);
  void advanceCollisions(Contacts now);

 private:
  enum class Stage { Enter, Stay, Exit };
  using Teller = void (*)(Stage, Collider& own, Collider& other, Vec3 point, Vec3 normal);

  void advance(Contacts now, Teller tell);

  std::map<std::pair<int, int>, Pair> pairs_;
};

}  // namespace mt
