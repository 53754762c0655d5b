/*
 * Draws one soft disc flat on the ground under an object. Each draw finds the object's foot,
 * measures its height over the ground and derives both the disc's opacity and its size from that.
 */
#include "engine/render/BlobShadow.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shapes.h"

namespace mt {
namespace {

constexpr int sides = 20;
constexpr float lift = 0.02f;  // in radii

}  // namespace

REGISTER_COMPONENT(BlobShadow);

void BlobShadow::describe(Type<BlobShadow>& type) {
  type.inherit<Drawable>()
      .field("radius", &BlobShadow::radius)
      .field("color", &BlobShadow::color)
      .field("drop", &BlobShadow::drop)
      .field("ground", &BlobShadow::ground)
      .field("fadeHeight", &BlobShadow::fadeHeight);
}

BlobShadow::BlobShadow() { sortingOrder = -1; }

void BlobShadow::draw(DrawList& list, const Camera*) {
  static const Geometry disc = shapes::softDisc(1, sides);
  const Vec3 scale = glm::abs(transform().worldScale());
  const float size = radius * scale.x;
  const Vec3 foot = transform().position() - axis::up * drop * scale.y;
  const float floor = ground.value_or(foot.y);
  // A foot more than one radius below the ground casts nothing. Without a ground the floor is the
  // foot itself, so the height is zero.
  if (foot.y < floor - size) return;
  // With size 0.5 and fadeHeight 6 the fade spans 3 units: 1.5 up gives 0.5, so half the alpha and
  // 0.8 of the size.
  const float nearness = 1 - inverseLerp(0, fadeHeight * size, foot.y - floor);

  std::vector<Vertex> vertices;
  for (const MeshVertex& vertex : disc.vertices) {
    vertices.push_back(
        {vertex.position, {}, Pixel::from(vertex.color.color() * color.withAlpha(color.a * nearness))});
  }
  list.setTransform(
      composeMatrix({foot.x, floor + lift * size, foot.z}, {}, Vec3(size * lerp(0.6f, 1.f, nearness))));
  list.addTriangles(vertices, disc.indices);
}

}  // namespace mt
