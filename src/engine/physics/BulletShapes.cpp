/*
 * Builds Bullet collision shapes from the engine's collider descriptions and converts vectors and
 * poses both ways. makeBulletShape picks the shape by kind: boxes, spheres and capsules take their
 * size with a lower limit, while hulls and triangle meshes take it as a scale for their points.
 */
#include "engine/physics/BulletShapes.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

namespace mt {
namespace {

constexpr float smallestExtent = 1e-4f;
constexpr float hullMarginShare = 0.01f;  // of the hull's diagonal

// Bullet's mesh shape only points at its triangles; this keeps them together.
struct TriangleSoup {
  btTriangleMesh triangles;
  btTriangleInfoMap innerEdges;
  // Declared last and so destroyed first, before the triangles it points at.
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> makeTriangles(const std::vector<Vec3>& corners, Vec3 scale) {
  const auto soup = std::make_shared<TriangleSoup>();
  // Three corners make a triangle and leftovers are dropped, so 7 corners give 2.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    soup->triangles.addTriangle(toBullet(corners[i] * scale), toBullet(corners[i + 1] * scale),
                                toBullet(corners[i + 2] * scale));
  }
  soup->shape = std::make_unique<btBvhTriangleMeshShape>(&soup->triangles, true);
  btGenerateInternalEdgeInfo(soup->shape.get(), &soup->innerEdges);
  // Points at the shape but shares ownership of the whole soup, so the triangles live as long as
  // the shape is held.
  return {soup, soup->shape.get()};
}

std::shared_ptr<btCollisionShape> makeHull(const std::vector<Vec3>& corners, Vec3 scale) {
  btConvexHullComputer outline;
  // Needs at least one corner, as it takes the address of the first.
  outline.compute(&corners.front().x, sizeof(Vec3), int(corners.size()), 0, 0);
  const auto hull = std::make_shared<btConvexHullShape>();
  // Bullet's default margin would enlarge the box measured below. With it off, a diagonal of 2
  // gives a final margin of 0.02.
  hull->setMargin(0);
  for (int i = 0; i < outline.vertices.size(); ++i)
    hull->addPoint(outline.vertices[i] * toBullet(scale), false);
  hull->recalcLocalAabb();
  btVector3 low, high;
  hull->getAabb(btTransform::getIdentity(), low, high);
  hull->setMargin(low.distance(high) * hullMarginShare);
  return hull;
}

}  // namespace

btVector3 toBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
Vec3 fromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

btTransform toBullet(const Pose& pose) {
  const Quat turn = pose.rotation;
  // Bullet takes w last, whereas the Quat constructor below takes it first.
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), toBullet(pose.position));
}

Pose fromBullet(const btTransform& transform) {
  const btQuaternion turn = transform.getRotation();
  return {fromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

std::shared_ptr<btCollisionShape> makeBulletShape(const ColliderShape& shape) {
  const Vec3 half = glm::max(shape.size, smallestExtent);
  switch (shape.kind) {
    case ColliderShape::Kind::Sphere:
      return std::make_shared<btSphereShape>(half.x);
    case ColliderShape::Kind::Capsule:
      // half.y includes the caps, but Bullet wants the length between their centres: radius 0.5
      // and half height 1 give 2 * 0.5 = 1.
      return std::make_shared<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    case ColliderShape::Kind::Hull:
      return makeHull(*shape.points, shape.size);
    case ColliderShape::Kind::Triangles:
      return makeTriangles(*shape.points, shape.size);
    case ColliderShape::Kind::Box:
      break;
  }
  return std::make_shared<btBoxShape>(toBullet(half));
}

}  // namespace mt
