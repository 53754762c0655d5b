#include "engine/physics/Contacts.h"

#include "engine/physics/Audience.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Listeners.h"

namespace mt {
namespace {

template <class Listener, class Call>
void tellColliderAndBody(const Collider& collider, Call call) {
  const Component* body = collider.body();
  tellListeners<Listener>(collider.object(), call);
  if (body && &body->object() != &collider.object()) tellListeners<Listener>(body->object(), call);
}

}  // namespace

void Contacts::add(Collider& a, Collider& b, Vec3 point, Vec3 normalTowardsA) {
  if (a.id() > b.id()) return add(b, a, point, -normalTowardsA);
  pairs_.try_emplace({a.id(), b.id()}, Pair{a, b, point, normalTowardsA});
}

void Contacts::addAll(const Contacts& other) { pairs_.insert(other.pairs_.begin(), other.pairs_.end()); }

void Contacts::advanceTriggers(Contacts now) {
  advance(std::move(now), [](Stage stage, Collider& own, Collider& other, Vec3, Vec3) {
    tellColliderAndBody<TriggerListener>(own, [&](TriggerListener& listener) {
      if (stage == Stage::Enter) listener.onTriggerEnter(other);
      if (stage == Stage::Stay) listener.onTriggerStay(other);
      if (stage == Stage::Exit) listener.onTriggerExit(other);
    });
  });
}

void Contacts::advanceCollisions(Contacts now) {
  advance(std::move(now), [](Stage stage, Collider& own, Collider& other, Vec3 point, Vec3 normal) {
    const Collision collision{other, point, normal};
    tellColliderAndBody<CollisionListener>(own, [&](CollisionListener& listener) {
      if (stage == Stage::Enter) listener.onCollisionEnter(collision);
      if (stage == Stage::Stay) listener.onCollisionStay(collision);
      if (stage == Stage::Exit) listener.onCollisionExit(collision);
    });
  });
}

void Contacts::advance(Contacts now, Teller tell) {
  const auto before = std::exchange(pairs_, std::move(now.pairs_));
  const auto tellBoth = [tell](Stage stage, const Pair& pair) {
    if (!pair.first || !pair.second) return;
    // An earlier listener of this step may have switched one off: a coin is only taken once.
    if (stage != Stage::Exit && !(pair.first->running() && pair.second->running())) return;
    tell(stage, *pair.first, *pair.second, pair.point, pair.normal);
    tell(stage, *pair.second, *pair.first, pair.point, -pair.normal);
  };
  for (const auto& [key, pair] : before) {
    if (!pairs_.contains(key)) tellBoth(Stage::Exit, pair);
  }
  for (const auto& [key, pair] : pairs_) tellBoth(before.contains(key) ? Stage::Stay : Stage::Enter, pair);
}

}  // namespace mt
