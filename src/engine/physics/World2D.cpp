/*
 * Mirrors the 2D bodies and colliders in a Box2D world. A step first takes over poses changed by
 * hand and refits the colliders marked stale, then hands the bodies' settings and velocities to
 * Box2D, advances it and writes the results back to the components. After that it works out which
 * triggers overlap and which solids touch, and passes both to the contact lists. A raycast also
 * catches up first, so it sees changes made since the last step.
 */
#include "engine/physics/World2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace mt {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr float shapeTolerance = 1e-3f;
constexpr float thinnestBox = 2 * b2_linearSlop;  // Box2D aborts on a polygon without area

RunState<World2D> world;

b2Vec2 toBox2D(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 fromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

Collider& colliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

struct PairFilter : b2ContactFilter {
  // Triggers are tested by hand: Box2D's sensors overlook kinematic and resting bodies.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !a->IsSensor() && !b->IsSensor() && colliderOf(a).meets(colliderOf(b));
  }
};
PairFilter pairFilter;

// Outlines with different numbers of points are never alike, as the ranges must match in length
// too.
bool alike(const Collider2D::Outline& a, const Collider2D::Outline& b) {
  return std::abs(a.radius - b.radius) < shapeTolerance &&
         std::ranges::equal(a.points, b.points,
                            [](Vec2 p, Vec2 q) { return glm::distance(p, q) < shapeTolerance; });
}

// Null for an outline that is squashed flat.
std::unique_ptr<b2Shape> makeShape(const Collider2D::Outline& outline) {
  // A single point is the centre of a circle. Any other outline needs at least three corners, as
  // the first three are read below.
  if (outline.points.size() == 1) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = toBox2D(outline.points[0]);
    circle->m_radius = outline.radius;
    return outline.radius > 0 ? std::move(circle) : nullptr;
  }
  std::vector<b2Vec2> corners;
  for (Vec2 point : outline.points) corners.push_back(toBox2D(point));
  const b2Vec2 along = corners[1] - corners[0], across = corners[2] - corners[1];
  // The cross product is the area spanned by two sides, so dividing it by the longer one gives the
  // thickness. With a slop of 0.005 the limit is 0.01: a box of 2 by 0.004 has 0.008 against 0.02
  // and is refused.
  if (std::abs(b2Cross(along, across)) <= thinnestBox * std::max(along.Length(), across.Length()))
    return nullptr;
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(corners.data(), int(corners.size()));
  return polygon;
}

}  // namespace

struct World2D::Mover {
  void takePose() {
    const Vec2 at(body.transform().position());
    const Quat turn = body.transform().rotation();
    // Only a pose that differs from the one last published was set from outside. Taking it every
    // time would wake resting bodies for nothing.
    if (at == shownAt && turn == shownTurn) return;
    // The angle is read from where the right axis ends up: a quarter turn about z makes it (0, 1),
    // and atan2 gives half of pi.
    const Vec3 right = turn * axis::right;
    rigid->SetTransform(toBox2D(at), std::atan2(right.y, right.x));
    rigid->SetAwake(true);
    shownAt = at;
    shownTurn = turn;
  }

  void takeMotion() {
    rigid->SetType(body.isKinematic ? b2_kinematicBody : b2_dynamicBody);
    rigid->SetFixedRotation(body.freezeRotation);
    rigid->SetLinearDamping(body.drag);
    rigid->SetAngularDamping(body.angularDrag);
    // A sleeping body would not feel its new gravity until something else woke it.
    if (rigid->GetGravityScale() != body.gravityScale) rigid->SetAwake(true);
    rigid->SetGravityScale(body.gravityScale);
    // Box2D works the mass out from the shapes again when a fixture comes or goes, so it is
    // compared at every step. Inertia scales along: going from mass 2 to 6 turns an inertia of 0.5
    // into 1.5.
    if (!body.isKinematic && body.mass > 0 && rigid->GetMass() != body.mass) {
      b2MassData data;
      rigid->GetMassData(&data);
      if (data.mass > 0) data.I *= body.mass / data.mass;
      data.mass = body.mass;
      rigid->SetMassData(&data);
    }
    rigid->SetLinearVelocity(toBox2D(body.velocity));
    rigid->SetAngularVelocity(body.freezeRotation ? 0 : body.angularVelocity * degToRad);
    // Noted after takePose, so that publish sees only the turn made by the step itself.
    angleBefore = rigid->GetAngle();
  }

  void publish() {
    body.velocity = fromBox2D(rigid->GetLinearVelocity());
    body.angularVelocity = rigid->GetAngularVelocity() * radToDeg;
    Transform& transform = body.transform();
    const Vec2 at = fromBox2D(rigid->GetPosition());
    const float turned = (rigid->GetAngle() - angleBefore) * radToDeg;
    // The object keeps its own z, which Box2D knows nothing of.
    if (!same(at, shownAt)) transform.setPosition(Vec3(at, transform.position().z));
    // Only the step's turn is added, so a tilt about x or y survives. Going from 0.50 to 0.52
    // radians turns the object by about 1.15 degrees.
    if (turned != 0) transform.setRotation(angleAxis(turned, axis::forward) * transform.rotation());
    // Read back from the transform, because rounding there could otherwise look like a move by
    // hand to the next takePose.
    shownAt = Vec2(transform.position());
    shownTurn = transform.rotation();
  }

  Rigidbody2D& body;
  b2Body* rigid;
  Vec2 shownAt;
  Quat shownTurn;
  float angleBefore = 0;  // radians
};

struct World2D::Fixture {
  void drop() {
    if (fixture) fixture->GetBody()->DestroyFixture(std::exchange(fixture, nullptr));
  }

  Collider2D& collider;
  b2Fixture* fixture = nullptr;
  Collider2D::Outline outline;  // relative to the fixture's body
  bool stale = true;
};

World2D& World2D::get() { return *world; }
World2D* World2D::existing() { return world.existing(); }

World2D::World2D() : world_(std::make_unique<b2World>(toBox2D(physics::gravity2D))) {
  world_->SetContactFilter(&pairFilter);
  // A default definition is a static body at the origin, so for scenery local and world points are
  // the same.
  const b2BodyDef unmoving;
  scenery_ = world_->CreateBody(&unmoving);
}

World2D::~World2D() = default;

void World2D::add(Rigidbody2D& body) {
  // The body starts out static at the origin. The next step gives it its pose and then its type.
  const b2BodyDef definition;
  movers_.push_back(std::make_unique<Mover>(Mover{body, world_->CreateBody(&definition)}));
}

void World2D::remove(const Rigidbody2D& body) {
  const auto found = std::ranges::find(movers_, &body, [](const auto& mover) { return &mover->body; });
  // Destroying a Box2D body destroys its fixtures as well, so the entries must let go of theirs
  // first or keep dangling pointers.
  for (auto& [id, entry] : fixtures_) {
    if (entry->fixture && entry->fixture->GetBody() == (*found)->rigid) entry->drop();
  }
  world_->DestroyBody((*found)->rigid);
  movers_.erase(found);
}

void World2D::noteChange(Collider2D& collider) {
  auto& entry = fixtures_[collider.id()];
  if (!entry) entry = std::make_unique<Fixture>(Fixture{collider});
  entry->stale = true;
  // A running collider is only marked, and several changes before a step cost one fit. A stopped
  // one goes at once, since its entry refers to it.
  if (collider.running()) return;
  entry->drop();
  fixtures_.erase(collider.id());
}

void World2D::catchUp() {
  // Poses come first, because fit expresses each outline relative to its body.
  for (const auto& mover : movers_) mover->takePose();
  for (auto& [id, entry] : fixtures_) {
    if (std::exchange(entry->stale, false)) fit(*entry);
  }
}

b2Body* World2D::holderOf(const Collider2D& collider) const {
  const Component* body = collider.body();
  const auto found = std::ranges::find_if(movers_, [&](const auto& mover) { return &mover->body == body; });
  // Colliders without a body, or with one that is not registered here, belong to the scenery.
  return found == movers_.end() ? scenery_ : (*found)->rigid;
}

void World2D::fit(Fixture& entry) {
  const Collider2D& collider = entry.collider;
  b2Body* holder = holderOf(collider);
  Collider2D::Outline outline = collider.outline();
  // In the body's own space an outline stays the same while both move together: a corner at (4, 1)
  // on an unturned body at (3, 0) is (1, 1), and still is after both shift by 2. The fixture and
  // its contacts can then be kept.
  for (Vec2& point : outline.points) point = fromBox2D(holder->GetLocalPoint(toBox2D(point)));
  if (entry.fixture && entry.fixture->GetBody() == holder &&
      entry.fixture->IsSensor() == collider.isTrigger() && alike(outline, entry.outline)) {
    return;
  }
  entry.drop();
  entry.outline = outline;
  const std::unique_ptr<b2Shape> shape = makeShape(outline);
  // A flat outline leaves the entry without a fixture, which is why other methods check for null.
  if (!shape) return;
  b2FixtureDef definition;
  definition.shape = shape.get();
  definition.density = 1;
  definition.friction = collider.friction;
  definition.restitution = collider.bounce;
  definition.isSensor = collider.isTrigger();
  // Converted to the base class before it is stored, since colliderOf reads the address back as a
  // Collider.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<const Collider*>(&collider));
  entry.fixture = holder->CreateFixture(&definition);
}

void World2D::step() {
  if (fixtures_.empty() && movers_.empty()) return;
  catchUp();
  for (const auto& mover : movers_) mover->takeMotion();
  world_->Step(time::fixedDelta, velocityIterations, positionIterations);
  for (const auto& mover : movers_) mover->publish();
  // Gathered before the triggers advance, so that nothing they set off can alter this step's list.
  Contacts touching = collisions();
  triggers_.advanceTriggers(triggerOverlaps());
  collisions_.advanceCollisions(std::move(touching));
}

Contacts World2D::triggerOverlaps() const {
  struct Search : b2QueryCallback {
    bool ReportFixture(b2Fixture* other) override {
      // The query compares only bounding boxes, so the exact shapes are tested here. Colliders on
      // the same body never count as overlapping.
      if (other->GetBody() != own->GetBody() && colliderOf(own).meets(colliderOf(other)) &&
          b2TestOverlap(own->GetShape(), 0, other->GetShape(), 0, own->GetBody()->GetTransform(),
                        other->GetBody()->GetTransform())) {
        found.add(colliderOf(own), colliderOf(other));
      }
      // True tells Box2D to go on with the search.
      return true;
    }
    b2Fixture* own = nullptr;
    Contacts found;
  } search;
  for (const auto& [id, entry] : fixtures_) {
    search.own = entry->fixture;
    if (search.own && search.own->IsSensor()) world_->QueryAABB(&search, search.own->GetAABB(0));
  }
  return search.found;
}

Contacts World2D::collisions() const {
  Contacts touching;
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from A to B, so B goes first with a normal that leads away from A.
    touching.add(colliderOf(contact->GetFixtureB()), colliderOf(contact->GetFixtureA()),
                 Vec3(fromBox2D(manifold.points[0]), 0), Vec3(fromBox2D(manifold.normal), 0));
  }
  return touching;
}

std::optional<RayHit> World2D::raycast(const Ray& ray, const CastFilter& filter) {
  // A ray that runs parallel to the colliders' planes never crosses one, and the division below
  // needs a z other than zero.
  if (ray.direction.z == 0) return {};
  catchUp();
  std::optional<RayHit> nearest;
  for (const auto& [id, entry] : fixtures_) {
    if (!entry->fixture || !filter.accepts(entry->collider)) continue;
    // Where the ray crosses the plane of the object's z: from z -10 with a direction z of 0.5, a
    // collider at 0 is met at 20. Negative values lie behind the origin.
    const float distance = (entry->collider.transform().position().z - ray.origin.z) / ray.direction.z;
    if (distance < 0 || (nearest && distance >= nearest->distance)) continue;
    if (!entry->fixture->TestPoint(toBox2D(Vec2(ray.at(distance))))) continue;
    nearest = RayHit{entry->collider, ray.at(distance), {0, 0, ray.direction.z > 0 ? -1 : 1}, distance};
  }
  return nearest;
}

}  // namespace mt
