/*
 * Runs the 3D world and then the 2D one in the physics phase, and passes queries on to whichever
 * world holds the colliders. Queries look a world up without creating it, so they find nothing
 * when there is none. Gravity lives for the run and returns to its default when a scene is left.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/physics/ColliderSpace.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/World2D.h"

namespace mt {
namespace {

RunState<Vec3> currentGravity(physics::defaultGravity);

void step() {
  // Colliders alone are reason enough to step, even before any body has brought Dynamics into
  // being.
  if (ColliderSpace::existing() || Dynamics::existing()) Dynamics::get().step();
  if (World2D* flat = World2D::existing()) flat->step();
}

void interpolate() {
  if (Dynamics* dynamics = Dynamics::existing()) dynamics->interpolate();
}

const FrameHook stepHook(Phase::Physics, step);
const FrameHook interpolateHook(Phase::Ui, interpolate, -100);
const FrameHook resetHook(Phase::LeaveScene, [] { physics::setGravity(physics::defaultGravity); });

}  // namespace

bool CastFilter::accepts(const Collider& collider) const {
  return layers.has(collider.object().layer) && (triggers || !collider.isTrigger());
}

namespace physics {

Vec3 gravity() { return *currentGravity; }
void setGravity(Vec3 gravity) { *currentGravity = gravity; }

std::optional<RayHit> raycast(const Ray& ray, float maxDistance, const CastFilter& filter) {
  return sphereCast(ray, 0, maxDistance, filter);
}

std::optional<RayHit> linecast(Vec3 from, Vec3 to, const CastFilter& filter) {
  // The direction may have any length, since sphereCast normalizes it. Equal ends give a zero
  // direction, which finds nothing.
  return raycast({from, to - from}, glm::distance(from, to), filter);
}

std::optional<RayHit> sphereCast(const Ray& ray, float radius, float maxDistance, const CastFilter& filter) {
  ColliderSpace* space = ColliderSpace::existing();
  const Vec3 direction = normalized(ray.direction);
  if (!space || direction == Vec3(0)) return {};
  // An infinite distance is cut to 1e6, so the space gets a finite one.
  return space->cast({ray.origin, direction}, radius, std::min(maxDistance, unlimited), filter);
}

std::vector<Collider*> overlapSphere(Vec3 center, float radius, const CastFilter& filter) {
  ColliderSpace* space = ColliderSpace::existing();
  return space ? space->overlapSphere(center, radius, filter) : std::vector<Collider*>();
}

std::optional<RayHit> raycast2D(const Ray& ray, const CastFilter& filter) {
  World2D* flat = World2D::existing();
  return flat ? flat->raycast(ray, filter) : std::nullopt;
}

}  // namespace physics
}  // namespace mt
