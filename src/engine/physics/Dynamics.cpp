/*
 * Moves rigid bodies by running them through a Bullet world in each step. prepare hands over what
 * the game has set and brings in nearby colliders that physics does not move; the world then runs
 * in substeps, after which publish writes poses and speeds back. Contacts and trigger overlaps are
 * gathered along the way, and listeners hear of them only at the end. With all bodies at rest no
 * substep runs, but contacts are still gathered. Between steps, interpolate blends the last two
 * poses into what is shown.
 */
#include "engine/physics/Dynamics.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/physics/ColliderSpace.h"
#include "engine/physics/Rigidbody.h"

namespace mt {
namespace {

constexpr int mostSubsteps = 64;
constexpr float travelPerSubstep = 0.5f;  // of a body's mean half extent
constexpr float restingSpeed = 0.05f;     // units a second
constexpr float restingSpin = 0.2f;       // radians a second
constexpr float slowestBounce = 1;        // units a second
constexpr float touchingGap = 0.005f;
constexpr float partTolerance = 1e-3f;  // how far a part may shift on its body before the shape is remade
constexpr float lightestMass = 1e-6f;

RunState<Dynamics> dynamics;

using Colliders = std::vector<Ref<Collider>>;

// Relies on Solid's constructor, which sets the user pointer of the objects in this world.
const Colliders& collidersOf(const btCollisionObject* object) {
  return *static_cast<const Colliders*>(object->getUserPointer());
}

struct Dispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;

  // Bullet asks about whole bodies, so one pair of colliders that meet is enough.
  static bool meet(const btCollisionObject* a, const btCollisionObject* b) {
    for (const Collider* first : collidersOf(a)) {
      for (const Collider* second : collidersOf(b)) {
        if (first && second && first->meets(*second)) return true;
      }
    }
    return false;
  }
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && meet(a, b);
  }
};

struct BulletWorld : btDiscreteDynamicsWorld {
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  // Obstacles get their velocity once a step; Bullet would work it out anew for each substep.
  void saveKinematicState(btScalar) override {}
};

// Keeps a rolling ball from tripping over the seams between a mesh's triangles.
bool smoothSeams(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                 const btCollisionObjectWrapper* b, int partB, int indexB) {
  // Bullet wants the mesh first, so b goes before a, with b's own part and triangle numbers.
  btAdjustInternalEdgeContacts(point, b, a, partB, indexB);
  return true;
}

// With their faces known, a hull and a box get all their contact points at once. Found one a step, the points
// let a hull of a few hundredths of a unit rock its way through a table.
void workOutFaces(btCollisionShape& shape) {
  if (!shape.isPolyhedral()) return;
  auto& solid = static_cast<btPolyhedralConvexShape&>(shape);
  // ColliderSpace shares the shape with its other users, so the faces may already be known.
  if (!solid.getConvexPolyhedron()) solid.initializePolyhedralFeatures();
}

btVector3 freedom(const std::array<bool, 3>& frozen) {
  return {frozen[0] ? 0.0f : 1.0f, frozen[1] ? 0.0f : 1.0f, frozen[2] ? 0.0f : 1.0f};
}

Pose poseOf(const Transform& transform) { return {transform.position(), transform.rotation()}; }

// One collider of a body, placed relative to the body's object.
struct Part {
  // A quaternion and its negative are the same rotation, hence the absolute value. The limit
  // allows a turn of about 0.003 radians.
  bool operator==(const Part& other) const {
    return shape == other.shape && glm::distance(pose.position, other.pose.position) < partTolerance &&
           std::abs(glm::dot(pose.rotation, other.pose.rotation)) > 1 - 1e-6f;
  }

  std::shared_ptr<btCollisionShape> shape;
  Pose pose;
};

}  // namespace

struct Dynamics::Bullet {
  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  BulletWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Something in Bullet's world.
struct Dynamics::Solid {
  explicit Solid(BulletWorld& world) : world(world) { rigid.setUserPointer(&colliders); }
  // The world has to outlive its solids, since they take themselves out of it here.
  ~Solid() { leave(); }

  void leave() {
    if (rigid.isInWorld()) world.removeRigidBody(&rigid);
  }
  // The first collider speaks for the whole body. Frictions of 0.36 and 0.64 go in as 0.6 and 0.8,
  // whose product 0.48 is their geometric mean.
  void takeSurface() {
    if (colliders.empty()) return;
    // Bullet multiplies the two frictions.
    rigid.setFriction(std::sqrt(std::max(colliders.front()->friction, 0.0f)));
    rigid.setRestitution(colliders.front()->bounce);
  }

  BulletWorld& world;
  btRigidBody rigid{0, nullptr, nullptr};
  Colliders colliders;
};

struct Dynamics::Mover : Solid {
  Mover(BulletWorld& world, Rigidbody& body) : Solid(world), body(body) {}
  // Has to leave here already: the shape is destroyed before the base destructor runs, and Bullet
  // would still be pointing at it.
  ~Mover() { leave(); }

  void show(const Pose& at) {
    body.transform().setPosition(at.position);
    body.transform().setRotation(at.rotation);
    // Read back rather than copied, because adoptHandMove compares exactly and the transform may
    // round what it was given.
    shown = poseOf(body.transform());
  }
  // Takes over a position or rotation that the game has set since show().
  bool adoptHandMove() {
    const Pose now = poseOf(body.transform());
    // Position and rotation are taken separately, so turning a body by hand does not set its
    // position back to the blended one on show. Setting previous as well keeps it from gliding
    // over from its old place.
    if (now.position != shown.position) pose.position = previous.position = now.position;
    if (now.rotation != shown.rotation) pose.rotation = previous.rotation = now.rotation;
    return std::exchange(shown, now) != now;
  }

  Rigidbody& body;
  // Where physics has the body now, where it had it a step earlier, and what the transform last
  // held.
  Pose pose, previous, shown;
  std::vector<Part> parts;
  std::unique_ptr<btCompoundShape> shape;
  Vec3 centerOfMass;
  // The inertia at a mass of 1; takeMotion multiplies it by the real mass.
  btVector3 unitInertia{1, 1, 1};
  float girth = 0;  // its mean half extent
  // The speeds as last written to the body. A difference from them means that the game has set new
  // ones.
  Vec3 publishedVelocity, publishedSpin, gravity;
  std::vector<int> neighbours;
  // Collects the reasons to wake the body while prepare runs.
  bool disturbed = false;
};

struct Dynamics::Obstacle : Solid {
  using Solid::Solid;
  // Leaves before its shape is released, as Mover does.
  ~Obstacle() { leave(); }

  std::shared_ptr<btCollisionShape> shape;
  Pose pose;
  bool wanted = false;  // in this step
  bool changed = false;
};

Dynamics& Dynamics::get() { return *dynamics; }
Dynamics* Dynamics::existing() { return dynamics.existing(); }
Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

void Dynamics::add(Rigidbody& body) {
  // The world is only made for the first body, so code that can run without one has to check
  // bullet_.
  if (!bullet_) {
    bullet_ = std::make_unique<Bullet>();
    btContactSolverInfo& solving = bullet_->world.getSolverInfo();
    solving.m_splitImpulsePenetrationThreshold = 0;  // overlapping bodies part without gaining speed
    solving.m_restitutionVelocityThreshold = slowestBounce;
    gContactAddedCallback = smoothSeams;
  }
  movers_.push_back(std::make_unique<Mover>(bullet_->world, body));
}

void Dynamics::remove(const Rigidbody& body) {
  // Destroying the mover also takes its body out of Bullet's world.
  std::erase_if(movers_, [&](const auto& mover) { return &mover->body == &body; });
}

void Dynamics::step() {
  steppedAt_ = time::now();
  // Obstacles that no mover asks for again during prepare are erased below, and so leave the
  // world.
  for (auto& [id, obstacle] : obstacles_) obstacle->wanted = false;
  bool anyAwake = false;
  // Unlike ||, this does not stop at the first body awake, so that all of them are prepared.
  for (const auto& mover : movers_) anyAwake |= prepare(*mover);
  std::erase_if(obstacles_, [](const auto& entry) { return !entry.second->wanted; });

  Contacts triggers, collisions;
  const int substeps = anyAwake ? substepCount() : 0;
  for (int i = 0; i < substeps; ++i) {
    // With 0 as its second argument Bullet advances by exactly the time given instead of cutting
    // it into steps of its own. A step of 0.02 in 4 substeps advances by 0.005 each time.
    bullet_->world.stepSimulation(time::fixedDelta / float(substeps), 0);
    for (const auto& mover : movers_) publish(*mover);
    collectCollisions(collisions);
    // Tested after each substep, so that a fast body does not pass through a trigger unnoticed.
    triggers.addAll(ColliderSpace::get().triggerOverlaps());
  }
  // Pairs at rest still touch; without this they would be told that they had parted.
  if (!anyAwake) {
    if (bullet_) collectCollisions(collisions);
    triggers.addAll(ColliderSpace::get().triggerOverlaps());
  }
  // By now the loops over the movers are done, so listeners may add or remove bodies.
  triggers_.advanceTriggers(std::move(triggers));
  collisions_.advanceCollisions(std::move(collisions));
}

// Hands Bullet what the game has changed. True when the body is awake.
bool Dynamics::prepare(Mover& mover) {
  Rigidbody& body = mover.body;
  if (body.isKinematic) {
    // A kinematic body is not simulated; its colliders come back as obstacles for the movers near
    // them.
    mover.leave();
    body.velocity = body.angularVelocity = Vec3(0);
    return false;
  }
  mover.disturbed = false;
  takePose(mover);
  takeShape(mover);
  // Bullet places a body by its centre of mass, the game by its object. publish undoes the shift.
  mover.rigid.setCenterOfMassTransform(toBullet(mover.pose) * toBullet(Pose{mover.centerOfMass}));
  // Has to be read before takeMotion, which empties the force and the torque.
  const bool pushed = body.velocity != Vec3(0) || body.angularVelocity != Vec3(0) || body.force_ != Vec3(0) ||
                      body.torqueImpulse_ != Vec3(0);
  mover.disturbed |= body.velocity != mover.publishedVelocity || body.angularVelocity != mover.publishedSpin;
  takeMotion(mover);
  gatherObstacles(mover);

  if (std::exchange(body.sentToSleep_, false) && !pushed) {
    mover.rigid.forceActivationState(ISLAND_SLEEPING);
    // Otherwise the zero speeds would look like a change by the game in the next step and wake the
    // body.
    mover.publishedVelocity = mover.publishedSpin = Vec3(0);
  } else if (mover.disturbed || (pushed && body.sleeping_)) {
    mover.rigid.activate(true);
  }
  body.sleeping_ = !mover.rigid.isActive();
  return !body.sleeping_;
}

void Dynamics::takePose(Mover& mover) {
  if (!mover.rigid.isInWorld()) mover.pose = mover.shown = poseOf(mover.body.transform());
  mover.disturbed |= mover.adoptHandMove();
  // The transform may still show a blended pose. It has to stand at the real one before the shape
  // and the obstacles are worked out from the colliders' placements.
  if (mover.body.interpolate && mover.previous != mover.pose) mover.show(mover.pose);
  mover.previous = mover.pose;
}

void Dynamics::takeShape(Mover& mover) {
  std::vector<Part> parts;
  mover.colliders.clear();
  // Measured from the shown pose, because that is the one the placements were worked out from.
  const Quat back = inverted(mover.shown.rotation);
  for (Collider3D* collider : mover.body.object().getAllInChildren<Collider3D>()) {
    const Placement* placement = collider->isTrigger() ? nullptr : ColliderSpace::get().find(*collider);
    // Leaves out colliders that belong to another body further down.
    if (!placement || placement->rigidbody != &mover.body) continue;
    const Pose& pose = placement->pose;
    parts.push_back(
        {placement->shape, {back * (pose.position - mover.shown.position), back * pose.rotation}});
    mover.colliders.emplace_back(collider);
  }
  mover.takeSurface();
  // The usual way out: the body stays in the world, and Bullet keeps its contacts.
  if (mover.rigid.isInWorld() && parts == mover.parts) return;

  mover.leave();
  mover.parts = std::move(parts);
  mover.shape = std::make_unique<btCompoundShape>(false);
  mover.centerOfMass = Vec3(0);
  for (const Part& part : mover.parts) {
    btVector3 low, high;
    part.shape->getAabb(toBullet(part.pose), low, high);
    // The plain mean of the centres of the parts' boxes, whatever their sizes: parts centred at x
    // = 0 and x = 2 give 1.
    mover.centerOfMass += fromBullet(low + high) / float(2 * mover.parts.size());
  }
  for (const Part& part : mover.parts) {
    workOutFaces(*part.shape);
    mover.shape->addChildShape(toBullet(Pose{part.pose.position - mover.centerOfMass, part.pose.rotation}),
                               part.shape.get());
  }
  mover.unitInertia = {1, 1, 1};
  mover.girth = 0;
  if (!mover.parts.empty()) {
    btVector3 low, high;
    mover.shape->getAabb(btTransform::getIdentity(), low, high);
    // The three sides add up to six half extents, so a box of 2 by 2 by 5 has a girth of 1.5.
    mover.girth = (high - low).dot({1, 1, 1}) / 6;
    // Bullet treats a compound as a box when it works out inertia. A single ball is asked
    // directly: at radius 1 it has 0.4 rather than 0.67.
    const bool ball =
        mover.parts.size() == 1 && mover.parts[0].shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    (ball ? mover.parts[0].shape.get() : mover.shape.get())->calculateLocalInertia(1, mover.unitInertia);
  }
  btRigidBody& rigid = mover.rigid;
  rigid.setCollisionShape(mover.shape.get());
  // The body was made with mass 0, which Bullet takes for static, so it needs some mass before it
  // is added. takeMotion sets the real one.
  rigid.setMassProps(1, mover.unitInertia);
  rigid.setSleepingThresholds(restingSpeed, restingSpin);
  rigid.setWorldTransform(toBullet(mover.pose));
  mover.world.addRigidBody(&rigid);
  mover.disturbed = true;
}

void Dynamics::takeMotion(Mover& mover) {
  Rigidbody& body = mover.body;
  btRigidBody& rigid = mover.rigid;
  const float mass = std::max(body.mass, lightestMass);
  const Vec3 gravity = body.useGravity ? physics::gravity() : Vec3(0);
  mover.disturbed |= std::exchange(mover.gravity, gravity) != gravity || body.force_ != Vec3(0);
  rigid.setMassProps(mass, mover.unitInertia * mass);
  // The torque below needs the inertia for the present rotation and mass.
  rigid.updateInertiaTensor();
  rigid.setLinearFactor(freedom(body.freezePosition));
  rigid.setAngularFactor(freedom(body.freezeRotation));
  rigid.setGravity(toBullet(gravity));

  // A force acts for the whole step: 10 on a mass of 2 adds 0.1 to the speed in a step of 0.02.
  // The torque is an impulse and takes no time. Both are used up here.
  const Vec3 velocity = body.velocity + std::exchange(body.force_, {}) * (time::fixedDelta / mass);
  const Vec3 spin = body.angularVelocity + fromBullet(rigid.getInvInertiaTensorWorld() *
                                                      toBullet(std::exchange(body.torqueImpulse_, {})));
  // Dividing lets even a huge drag slow a body without turning it back: drag 5 at a step of 0.02
  // divides the speed by 1.1.
  rigid.setLinearVelocity(toBullet(velocity / (1 + body.drag * time::fixedDelta)) * rigid.getLinearFactor());
  rigid.setAngularVelocity(
      toBullet(clampLength(spin / (1 + body.angularDrag * time::fixedDelta), body.maxAngularVelocity)) *
      rigid.getAngularFactor());
}

void Dynamics::gatherObstacles(Mover& mover) {
  std::vector<int> neighbours;
  if (!mover.parts.empty()) {
    btVector3 low, high;
    mover.rigid.getAabb(low, high);
    // In every direction, since it may bounce or be struck within the step.
    const float speed =
        mover.rigid.getLinearVelocity().length() + glm::length(mover.gravity) * time::fixedDelta;
    // Uses the velocity that takeMotion has just set. At speed 10 and a step of 0.02 it reaches
    // 0.2 beyond its bounds, plus its girth.
    const float reach = speed * time::fixedDelta + mover.girth;
    for (const Placement* near :
         ColliderSpace::get().within({fromBullet(low) - reach, fromBullet(high) + reach})) {
      if (near->collider->isTrigger() || near->rigidbody == &mover.body) continue;
      // These come sorted by id, as the comparison with the last step's neighbours requires.
      neighbours.push_back(near->collider->id());
      // Colliders of simulated bodies are in the world through their own movers.
      if (!near->rigidbody || near->rigidbody->isKinematic) mover.disturbed |= follow(*near);
    }
  }
  // What it rested on may be gone.
  mover.disturbed |= !std::ranges::includes(neighbours, mover.neighbours);
  mover.neighbours = std::move(neighbours);
}

// Keeps a collider that physics does not move in Bullet's world for this step. True when it has changed.
bool Dynamics::follow(const Placement& placement) {
  auto& slot = obstacles_[placement.collider->id()];
  if (!slot) slot = std::make_unique<Obstacle>(bullet_->world);
  Obstacle& obstacle = *slot;
  // Another mover has asked in this step. The pose is already up to date, so the stored answer is
  // needed to wake this one too.
  if (std::exchange(obstacle.wanted, true)) return obstacle.changed;

  btRigidBody& rigid = obstacle.rigid;
  const bool fresh = obstacle.shape != placement.shape;
  obstacle.changed = fresh || obstacle.pose != placement.pose;
  btVector3 velocity(0, 0, 0), spin(0, 0, 0);
  // Scenery has no body and simply jumps to its new place. A body that moved 0.1 in a step of 0.02
  // gets a speed of 5, with which it can push and carry others.
  if (obstacle.changed && !fresh && placement.body) {
    btTransformUtil::calculateVelocity(toBullet(obstacle.pose), toBullet(placement.pose), time::fixedDelta,
                                       velocity, spin);
  }
  obstacle.pose = placement.pose;
  rigid.setWorldTransform(toBullet(placement.pose));
  rigid.setLinearVelocity(velocity);
  rigid.setAngularVelocity(spin);
  if (fresh) {
    // Comes before the old shape is let go, as Bullet uses it while the body is in the world.
    obstacle.leave();
    obstacle.shape = placement.shape;
    obstacle.colliders = {placement.collider};
    workOutFaces(*obstacle.shape);
    rigid.setCollisionShape(obstacle.shape.get());
    const bool seams = placement.form.kind == ColliderShape::Kind::Triangles;
    rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                            (seams ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : 0));
    bullet_->world.addRigidBody(&rigid);
  }
  obstacle.takeSurface();
  return obstacle.changed;
}

// Short substeps keep a fast body out of walls and, unlike a sweep, leave its bounce whole.
int Dynamics::substepCount() const {
  // A body of girth 0.5 may travel 0.25 in a substep; at speed 50 and a step of 0.02 it travels 1,
  // so it needs 4. The fastest body for its size decides for all, and the limit is applied before
  // the conversion to int, which could overflow.
  float needed = 1;
  for (const auto& mover : movers_) {
    if (!mover->rigid.isInWorld() || mover->girth <= 0) continue;
    const float travel = mover->rigid.getLinearVelocity().length() * time::fixedDelta;
    needed = std::max(needed, travel / (mover->girth * travelPerSubstep));
  }
  return int(std::ceil(std::min(needed, float(mostSubsteps))));
}

void Dynamics::publish(Mover& mover) {
  Rigidbody& body = mover.body;
  const btRigidBody& rigid = mover.rigid;
  // One that slept and still sleeps has nothing new, while one woken by a blow is published again.
  if (!rigid.isInWorld() || (body.sleeping_ && !rigid.isActive())) return;
  body.sleeping_ = !rigid.isActive();
  mover.pose = fromBullet(rigid.getWorldTransform() * toBullet(Pose{-mover.centerOfMass}));
  mover.show(mover.pose);
  // A sleeping body reports no speed, and the same zeros are remembered, so that prepare does not
  // see a change.
  body.velocity = mover.publishedVelocity = body.sleeping_ ? Vec3(0) : fromBullet(rigid.getLinearVelocity());
  body.angularVelocity = mover.publishedSpin =
      body.sleeping_ ? Vec3(0) : fromBullet(rigid.getAngularVelocity());
}

void Dynamics::collectCollisions(Contacts& collisions) const {
  const auto colliderOf = [](const btCollisionObject* object, int part) {
    const Colliders& colliders = collidersOf(object);
    // For a compound this is the part's number, in the order in which takeShape listed the
    // colliders. Other shapes give -1 or a triangle's number; an obstacle has a single collider,
    // so 0 is right for it.
    return colliders[part >= 0 && part < int(colliders.size()) ? part : 0].get();
  };
  for (int i = 0; i < bullet_->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *bullet_->dispatcher.getInternalManifoldPointer()[i];
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Bullet also keeps points that are merely close. One beyond the gap counts only if it has
      // pushed, as in a bounce that already parts the two.
      if (point.getDistance() > touchingGap && point.getAppliedImpulse() <= 0) continue;
      Collider* a = colliderOf(manifold.getBody0(), point.m_index0);
      Collider* b = colliderOf(manifold.getBody1(), point.m_index1);
      if (a && b)
        collisions.add(*a, *b, fromBullet(point.m_positionWorldOnB), fromBullet(point.m_normalWorldOnB));
    }
  }
}

void Dynamics::interpolate() {
  // 0 right after a step shows the previous pose, and 0.005 into a step of 0.02 shows a quarter of
  // the way to the present one. The view thus trails physics by up to a step.
  const float share = (time::now() - steppedAt_) / time::fixedDelta;
  for (const auto& mover : movers_) {
    if (!mover->body.interpolate || mover->body.isKinematic || !mover->rigid.isInWorld()) continue;
    // Done before blending, which would overwrite a move made by the game.
    if (mover->adoptHandMove() && !mover->body.sleeping_) mover->rigid.activate(true);
    if (mover->previous == mover->pose) continue;
    mover->show({lerp(mover->previous.position, mover->pose.position, share),
                 slerp(mover->previous.rotation, mover->pose.rotation, share)});
  }
}

}  // namespace mt
