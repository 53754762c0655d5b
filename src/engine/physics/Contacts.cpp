/*
 * Turns the touching pairs of a step into enter, stay and exit calls by comparing them with the
 * pairs of the step before. Each pair is filed under its two ids, so it is recognised whichever
 * way round it was reported. The listeners on both sides are told, each with the normal towards
 * itself.
 */
#include "engine/physics/Contacts.h"

#include "engine/core/Tell.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Listeners.h"

namespace mt {
namespace {

void tellColliderAndBody(const Collider& collider, auto call, auto& argument) {
  const Component* body = collider.body();
  // A collider on the body's own object must not be told twice.
  tell(&collider.object(), call, argument);
  if (body && &body->object() != &collider.object()) tell(&body->object(), call, argument);
}

}  // namespace

void Contacts::add(Collider& a, Collider& b, Vec3 point, Vec3 normalTowardsA) {
  // The lower id goes first, which gives a pair a single key; the normal turns with the swap.
  if (a.id() > b.id()) return add(b, a, point, -normalTowardsA);
  // A pair already present keeps its first point and normal.
  pairs_.try_emplace({a.id(), b.id()}, Pair{a, b, point, normalTowardsA});
}

void Contacts::addAll(const Contacts& other) { pairs_.insert(other.pairs_.begin(), other.pairs_.end()); }

void Contacts::advanceTriggers(Contacts now) {
  advance(std::move(now), [](Stage stage, Collider& own, Collider& other, Vec3, Vec3) {
    if (stage == Stage::Enter) tellColliderAndBody(own, &TriggerListener::onTriggerEnter, other);
    if (stage == Stage::Stay) tellColliderAndBody(own, &TriggerListener::onTriggerStay, other);
    if (stage == Stage::Exit) tellColliderAndBody(own, &TriggerListener::onTriggerExit, other);
  });
}

void Contacts::advanceCollisions(Contacts now) {
  advance(std::move(now), [](Stage stage, Collider& own, Collider& other, Vec3 point, Vec3 normal) {
    const Collision collision{other, point, normal};
    if (stage == Stage::Enter) tellColliderAndBody(own, &CollisionListener::onCollisionEnter, collision);
    if (stage == Stage::Stay) tellColliderAndBody(own, &CollisionListener::onCollisionStay, collision);
    if (stage == Stage::Exit) tellColliderAndBody(own, &CollisionListener::onCollisionExit, collision);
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
    // Exits are told before the enters and stays, and even to colliders that have been switched
    // off.
    if (!pairs_.contains(key)) tellBoth(Stage::Exit, pair);
  }
  for (const auto& [key, pair] : pairs_) tellBoth(before.contains(key) ? Stage::Stay : Stage::Enter, pair);
}

}  // namespace mt
