/*
 * Keeps the 3D colliders in a Bullet bounding volume tree and answers casts, overlaps,
 * penetrations and trigger tests from it. A change is only noted in stale_; the queries first run
 * catchUp, which places the noted colliders anew and queues them for a trigger test. The tree then
 * yields candidates by their boxes, and the real shapes decide. Candidates are sorted by collider
 * id, since the order of the tree's leaves depends on its history. Leaves point straight at the
 * entries of placements_, which keep their address until they are erased.
 */
#include "engine/physics/ColliderSpace.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/physics/Rigidbody.h"

namespace mt {
namespace {

constexpr float leafSlack = 0.1f;       // a collider can move this far before the tree is rearranged
constexpr float sizeTolerance = 1e-4f;  // relative; world scales flutter as parents turn

RunState<ColliderSpace> space;

// The tolerance grows with the size: half extents of length 10 may differ by 0.001. Points are
// compared by pointer, so a new list makes a new shape even when its contents are equal.
bool alike(const ColliderShape& a, const ColliderShape& b) {
  return a.kind == b.kind && a.points == b.points &&
         glm::distance(a.size, b.size) <= sizeTolerance * glm::length(a.size);
}

btDbvtVolume volumeOf(const Bounds& bounds) {
  return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
}

// The object holds a bare pointer to the shape, so the placement has to outlive it.
void dress(btCollisionObject& object, const Placement& placement) {
  object.setCollisionShape(placement.shape.get());
  object.setWorldTransform(toBullet(placement.pose));
}

struct LeafList : btDbvt::ICollide {
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Placement*>(leaf->data)); }
  // Moves the list out, so a second call returns nothing.
  std::vector<const Placement*> sorted() {
    std::ranges::sort(found, {}, [](const Placement* placement) { return placement->collider->id(); });
    return std::move(found);
  }
  std::vector<const Placement*> found;
};

// The stretch of a ray that lies in a box.
struct Passage {
  float enter = -physics::unlimited, leave = physics::unlimited;
  Vec3 normal;  // where it enters
};

// Cuts the ray down axis by axis: the stretch starts at the latest entry and ends at the earliest
// exit. From x = -5 along +x, a box from -1 to 1 gives toMin 4 and toMax 6, so it enters at 4 with
// the normal at -x. A ray that starts inside gets a negative enter.
std::optional<Passage> passThrough(const Ray& ray, const Bounds& box) {
  Passage passage;
  for (int i = 0; i < 3; ++i) {
    // Nearly parallel to these two faces, where a division would blow up: the ray either runs
    // between them all the way or misses the box.
    if (std::abs(ray.direction[i]) < 1e-9f) {
      if (ray.origin[i] < box.min[i] || ray.origin[i] > box.max[i]) return {};
      continue;
    }
    const float toMin = (box.min[i] - ray.origin[i]) / ray.direction[i];
    const float toMax = (box.max[i] - ray.origin[i]) / ray.direction[i];
    passage.leave = std::min(passage.leave, std::max(toMin, toMax));
    if (std::min(toMin, toMax) <= passage.enter) continue;
    passage.enter = std::min(toMin, toMax);
    passage.normal = Vec3(0);
    passage.normal[i] = ray.direction[i] > 0 ? -1 : 1;
  }
  // The first test finds a ray that leaves one pair of faces before it enters another, the second
  // a box that lies behind the origin.
  if (passage.enter > passage.leave || passage.leave < 0) return {};
  return passage;
}

// Boxes and spheres are worked out exactly: Bullet's general cast is a hundredth of a unit out.
std::optional<RayHit> rayAgainstBox(const Ray& ray, const Placement& box) {
  // In the box's own space its faces lie along the axes. Turning and shifting keep lengths, so the
  // distance found there also holds in the world.
  const Quat back = inverted(box.pose.rotation);
  const auto passage = passThrough({back * (ray.origin - box.pose.position), back * ray.direction},
                                   {-box.form.size, box.form.size});
  // A ray that starts inside does not hit the box.
  if (!passage || passage->enter < 0) return {};
  return RayHit{box.collider, ray.at(passage->enter), box.pose.rotation * passage->normal, passage->enter};
}

// Needs a direction of length one. With radius 1, the centre 5 ahead and 0.6 off the line, half
// the chord is the root of 1 - 0.36, which is 0.8, so the hit is at 4.2. A start inside gives a
// negative distance and no hit.
std::optional<RayHit> rayAgainstSphere(const Ray& ray, const Placement& sphere) {
  const float nearest = glm::dot(sphere.pose.position - ray.origin, ray.direction);
  const Vec3 aside = ray.at(nearest) - sphere.pose.position;
  const float halfChordSquared = sphere.form.size.x * sphere.form.size.x - glm::dot(aside, aside);
  if (halfChordSquared < 0) return {};
  const float distance = nearest - std::sqrt(halfChordSquared);
  if (distance < 0) return {};
  return RayHit{sphere.collider, ray.at(distance), normalized(ray.at(distance) - sphere.pose.position),
                distance};
}

std::optional<RayHit> castAgainst(const Ray& ray, float radius, const Placement& target) {
  if (radius == 0 && target.form.kind == ColliderShape::Kind::Box) return rayAgainstBox(ray, target);
  if (radius == 0 && target.form.kind == ColliderShape::Kind::Sphere) return rayAgainstSphere(ray, target);

  // Bullet loses precision on long casts, so it only gets the stretch near the target.
  const float reach = radius + leafSlack;
  // The slack starts the stretch a little before the target, so that a real hit gets a fraction
  // above 0 and is not taken for a start inside.
  const auto passage = passThrough(ray, {target.bounds.min - reach, target.bounds.max + reach});
  if (!passage) return {};
  const float start = std::max(passage->enter, 0.0f);
  const btTransform from = toBullet(Pose{ray.at(start)}), to = toBullet(Pose{ray.at(passage->leave)});
  btCollisionObject object;
  dress(object, target);
  const auto hitOf = [&](const auto& result) -> std::optional<RayHit> {
    // A hit at the very start is dropped, as the box and sphere tests do for a start inside. Other
    // fractions are turned back into distances along the whole ray: 0.25 of a stretch from 4 to 6
    // is 4.5.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
    return RayHit{target.collider, fromBullet(result.m_hitPointWorld),
                  normalized(fromBullet(result.m_hitNormalWorld)),
                  lerp(start, passage->leave, result.m_closestHitFraction)};
  };
  if (radius == 0) {
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, target.shape.get(), object.getWorldTransform(),
                                    result);
    return hitOf(result);
  }
  const btSphereShape ball(radius);
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&ball, from, to, &object, target.shape.get(),
                                      object.getWorldTransform(), result, 0);
  return hitOf(result);
}

// Bullet's distance is negative where shapes overlap, so the depth is its opposite. As the depth
// starts at 0, points that merely touch or lie apart are passed over.
struct DeepestPoint : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (-point.getDistance() <= deepest.depth) return 0;
    // Bullet may swap the pair, and its normal points from b to a. Turning it when a is not the
    // subject makes it lead the subject out either way.
    const float side = a->getCollisionObject() == subject ? 1 : -1;
    deepest = {fromBullet(point.m_normalWorldOnB) * side, -point.getDistance()};
    return 0;
  }
  const btCollisionObject* subject = nullptr;
  ColliderSpace::Penetration deepest;
};

// Two colliders of one body do not trigger each other. Neither do two without a body, since both
// have null here.
bool canTrigger(const Placement& a, const Placement& b) {
  return (a.collider->isTrigger() || b.collider->isTrigger()) && a.body.get() != b.body.get() &&
         a.collider->meets(*b.collider);
}

// The world tests one pair at a time, so it can do without Bullet's far larger default pools.
btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
  return info;
}

}  // namespace

struct ColliderSpace::Bullet {
  btDbvt tree;
  // The world stays empty; it only lends its test for a pair of shapes.
  btDefaultCollisionConfiguration configuration{smallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  // Declared last so that it is destroyed first, while the parts it points to still exist.
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

ColliderSpace& ColliderSpace::get() { return *space; }
ColliderSpace* ColliderSpace::existing() { return space.existing(); }
ColliderSpace::ColliderSpace() : bullet_(std::make_unique<Bullet>()) {}
ColliderSpace::~ColliderSpace() = default;

void ColliderSpace::noteChange(Collider3D& collider) {
  Placement& placement = placements_[collider.id()];
  placement.collider = &collider;
  // The flag keeps further changes before the next query from queuing the id again.
  if (!std::exchange(placement.stale, true)) stale_.push_back(collider.id());
}

void ColliderSpace::remove(const Collider3D& collider) {
  const auto found = placements_.find(collider.id());
  if (found == placements_.end()) return;
  // The leaf has to go first, as it points at the entry. The id may stay behind in the two lists,
  // whose readers skip ids they cannot find.
  takeOut(found->second);
  placements_.erase(found);
}

void ColliderSpace::catchUp() {
  for (int id : stale_) {
    const auto found = placements_.find(id);
    if (found == placements_.end()) continue;
    Placement& placement = found->second;
    placement.stale = false;
    // Also done for a collider that is now off, so that triggerOverlaps drops its old pairs.
    if (!std::exchange(placement.awaitsTriggerTest, true)) awaitingTriggerTest_.push_back(id);
    place(placement);
  }
  stale_.clear();
}

void ColliderSpace::place(Placement& placement) {
  const Collider3D& collider = *placement.collider;
  // Being off only costs it the leaf; the entry and its shape stay for when it is switched on
  // again.
  if (!collider.running()) return takeOut(placement);
  placement.rigidbody = collider.rigidbody();
  placement.body = collider.body();
  if (placement.rigidbody && !placement.rigidbody->detectCollisions()) return takeOut(placement);

  const Transform& transform = collider.transform();
  const ColliderShape form = collider.shape(transform.worldScale());
  // Keeping the old shape saves more than building it: Dynamics compares shapes by pointer and
  // remakes a body when one has been replaced.
  if (!placement.shape || !alike(form, placement.form)) {
    placement.form = form;
    placement.shape = makeBulletShape(form);
  }
  placement.pose = {transform.toWorld(collider.center()), transform.rotation()};
  btVector3 low, high;
  placement.shape->getAabb(toBullet(placement.pose), low, high);
  placement.bounds = {fromBullet(low), fromBullet(high)};

  btDbvtVolume volume = volumeOf(placement.bounds);
  if (placement.leaf) {
    // Bullet leaves the leaf alone while its volume still holds the new one, and otherwise stores
    // the new one widened by the slack. The call may alter the volume passed in.
    bullet_->tree.update(placement.leaf, volume, leafSlack);
  } else {
    placement.leaf = bullet_->tree.insert(volume, &placement);
    // Tiles arrive row by row, which would grow the tree into a list.
    bullet_->tree.optimizeIncremental(1);
  }
}

void ColliderSpace::takeOut(Placement& placement) {
  // Clearing the pointer makes a second call harmless.
  if (placement.leaf) bullet_->tree.remove(std::exchange(placement.leaf, nullptr));
}

const Placement* ColliderSpace::find(const Collider3D& collider) {
  catchUp();
  const auto found = placements_.find(collider.id());
  return found != placements_.end() && found->second.leaf ? &found->second : nullptr;
}

// Because of the slack in the leaves, a result may lie slightly outside the bounds: these are
// candidates, not proven overlaps.
std::vector<const Placement*> ColliderSpace::within(const Bounds& bounds) {
  catchUp();
  LeafList leaves;
  bullet_->tree.collideTV(bullet_->tree.m_root, volumeOf(bounds), leaves);
  return leaves.sorted();
}

std::optional<RayHit> ColliderSpace::cast(const Ray& ray, float radius, float maxDistance,
                                          const CastFilter& filter) {
  catchUp();
  const Vec3 end = ray.at(maxDistance);
  LeafList leaves;
  if (radius > 0) {
    // A thick cast takes what lies in the box around its whole path, a thin one follows the ray
    // through the tree.
    leaves.found = within({glm::min(ray.origin, end) - radius, glm::max(ray.origin, end) + radius});
  } else {
    btDbvt::rayTest(bullet_->tree.m_root, toBullet(ray.origin), toBullet(end), leaves);
  }
  std::optional<RayHit> nearest;
  for (const Placement* target : leaves.sorted()) {
    if (!filter.accepts(*target->collider)) continue;
    const auto hit = castAgainst(ray, radius, *target);
    // Only a strictly nearer hit replaces the last, so at equal distances the lowest id wins in
    // every run.
    if (hit && hit->distance <= maxDistance && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

ColliderSpace::Penetration ColliderSpace::penetration(const Placement& a, const Placement& b) {
  btCollisionObject first, second;
  dress(first, a);
  dress(second, b);
  DeepestPoint result;
  result.subject = &first;
  bullet_->world.contactPairTest(&first, &second, result);
  return result.deepest;
}

std::vector<Collider*> ColliderSpace::overlapSphere(Vec3 center, float radius, const CastFilter& filter) {
  // A stand-alone placement without a collider or leaf will do, since penetration reads only the
  // shape and the pose.
  const Placement ball{.shape = makeBulletShape({ColliderShape::Kind::Sphere, Vec3(radius)}),
                       .pose = {center}};
  std::vector<Collider*> found;
  for (const Placement* other : within({center - radius, center + radius})) {
    if (filter.accepts(*other->collider) && penetration(ball, *other).depth > 0)
      found.push_back(other->collider);
  }
  return found;
}

ColliderSpace::Penetration ColliderSpace::deepestPenetration(const Collider3D& collider) {
  Penetration deepest;
  const Placement* own = find(collider);
  if (!own) return deepest;
  for (const Placement* other : within(own->bounds)) {
    if (other == own || other->collider->isTrigger() || !collider.meets(*other->collider)) continue;
    // Colliders further down its own hierarchy move along with it, so they do not count as
    // obstacles.
    if (other->collider->transform().isUnder(collider.transform())) continue;
    const Penetration found = penetration(*own, *other);
    if (found.depth > deepest.depth) deepest = found;
  }
  return deepest;
}

const Contacts& ColliderSpace::triggerOverlaps() {
  catchUp();
  // Pairs in which neither collider has changed are kept without a new test. The lookups need both
  // ids in placements_, which is why removeIf drops pairs with a vanished collider before asking.
  overlaps_.removeIf([this](const Collider& a, const Collider& b) {
    return placements_.at(a.id()).awaitsTriggerTest || placements_.at(b.id()).awaitsTriggerTest;
  });
  for (int id : std::exchange(awaitingTriggerTest_, {})) {
    const auto found = placements_.find(id);
    if (found == placements_.end()) continue;
    Placement& own = found->second;
    // Cleared before the search, so that a later collider in the list can test its pair with this
    // one. If A and B both moved, A skips B, and B then tests A: once in all.
    own.awaitsTriggerTest = false;
    if (!own.leaf) continue;
    for (const Placement* other : within(own.bounds)) {
      // One that is still waiting will test this pair in its turn.
      if (other->awaitsTriggerTest || !canTrigger(own, *other)) continue;
      if (penetration(own, *other).depth > 0) overlaps_.add(*own.collider, *other->collider);
    }
  }
  return overlaps_;
}

}  // namespace mt
