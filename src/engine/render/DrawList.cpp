/*
 * Turns the shapes of one view into commands at the end of a shared frame. Rectangles, sprites and
 * sliced sprites all become quads, then triangles, which are tested for visibility, moved into the
 * world and joined to the last batch where its state matches. Meshes become commands of their own.
 * The transform, clip, mask and depth test in force at the time of a call apply to what it adds,
 * so these must be set first, and each push needs its pop.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/DrawFrame.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace mt {
namespace {

// Plain bilinear sampling, at half the cost of mipmaps, holds up to about two texels a pixel each way.
constexpr float maxTexelsPerPixel = 4.2f;

// One bit for each side of the view that a point lies beyond.
unsigned sidesBeyond(const Vec4& p) {
  // A point is in view while x, y and z each lie between -w and w. With x = 3, y = z = 0 and w = 2
  // it is beyond the right side alone, which gives 2.
  return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 |
         (p.z > p.w) << 5;
}

float parallelogramArea(Vec2 a, Vec2 b) { return std::abs(a.x * b.y - a.y * b.x); }

bool continues(const DrawBatch& last, DrawBatch next) {
  // These three fields may differ within a batch, so they are levelled before the comparison
  // covers all the rest.
  next.translucent = last.translucent;
  next.firstIndex = last.firstIndex;
  next.indexCount = last.indexCount;
  return next == last;
}

// Where the four cuts of a sliced image lie along one side. Borders shrink when they do not fit.
std::array<float, 4> cuts(float start, float length, float before, float after) {
  // With length 10 and borders 15 and 5, fit is 0.5 and the cuts fall at 0, 7.5, 7.5 and 10,
  // leaving no middle. A negative length makes fit negative, so the borders run the same way as
  // the side.
  const float fit =
      before + after > std::abs(length) ? length / (before + after) : std::copysign(1.f, length);
  return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

DrawList::DrawList(DrawFrame& frame, const Mat4& worldToClip, const Rect& viewport)
    : frame_(frame),
      worldToClip_(worldToClip),
      localToClip_(worldToClip),
      viewport_(viewport),
      clips_{viewport} {}

void DrawList::setTransform(const Mat4& localToWorld) {
  localToWorld_ = localToWorld;
  localToClip_ = worldToClip_ * localToWorld;
}

float DrawList::pixelsPerUnit() const {
  const Vec4 origin = localToClip_[3];
  // At or behind the camera the division by w would give no usable position.
  if (origin.w <= 0) return 0;
  const auto reach = [&](int axis) {
    constexpr float step = 0.125f;  // short enough to stay in front of a perspective camera
    return glm::length(toPixels(origin + localToClip_[axis] * step) - toPixels(origin)) / step;
  };
  return std::max(reach(0), reach(1));
}

Vec2 DrawList::toPixels(const Vec4& clip) const {
  return {viewport_.x + (clip.x / clip.w + 1) / 2 * viewport_.width,
          viewport_.y + (clip.y / clip.w + 1) / 2 * viewport_.height};
}

bool DrawList::isVisible(std::span<const Vertex> vertices) const {
  if (clips_.back().width <= 0 || clips_.back().height <= 0) return false;
  if (std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 0; })) return false;
  // Keeps the sides that all vertices so far are beyond. One left at the end proves the shape out
  // of view; a large shape with corners beyond different sides is kept.
  unsigned beyond = ~0u;
  for (const Vertex& vertex : vertices) {
    beyond &= sidesBeyond(localToClip_ * Vec4(vertex.position, 1));
    if (beyond == 0) return true;
  }
  return false;
}

bool DrawList::isMinified(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c) const {
  const Vec4 p = localToClip_ * Vec4(a.position, 1);
  const Vec4 q = localToClip_ * Vec4(b.position, 1);
  const Vec4 r = localToClip_ * Vec4(c.position, 1);
  // When w varies by more than a tenth, the texture shrinks unevenly across the triangle, so one
  // average would mislead.
  const bool recedes = std::abs(p.w - q.w) + std::abs(p.w - r.w) > 0.1f * p.w;
  // Both areas are of parallelograms, so the halves cancel out. A whole 256x256 texture on 100x100
  // pixels has about 6.6 texels a pixel and counts as minified; on 128x128 it has 4 and does not.
  const float texels = parallelogramArea(b.uv - a.uv, c.uv - a.uv) * texture.width() * texture.height();
  return recedes ||
         texels > maxTexelsPerPixel * parallelogramArea(toPixels(q) - toPixels(p), toPixels(r) - toPixels(p));
}

void DrawList::addTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            Paint paint) {
  if (indices.size() < 3 || !isVisible(vertices)) return;
  // Settled before the batch is made, so that the comparison and the minified test see the texture
  // really drawn.
  if (!paint.texture && paint.material) paint.texture = paint.material->texture(mainTexture);
  frame_.use(paint.material);
  // A mask still being shaped does not count towards its own depth: the shape of a first mask is
  // at depth 0, what it limits at depth 1. Only the first triangle is measured for minification,
  // and it speaks for the whole call.
  const DrawBatch next{.texture = paint.texture,
                       .material = paint.material,
                       .clip = clips_.back(),
                       .maskDepth = static_cast<int>(masks_.size()) - shapingMask_,
                       .maskStep = shapingMask_ ? MaskStep::Raise : MaskStep::None,
                       .depthTest = depthTest_,
                       .minified = paint.texture && isMinified(*paint.texture, vertices[indices[0]],
                                                               vertices[indices[1]], vertices[indices[2]]),
                       .firstIndex = static_cast<std::uint32_t>(frame_.indices.size())};
  auto* batch = frame_.commands.empty() ? nullptr : std::get_if<DrawBatch>(&frame_.commands.back());
  // Only the very last command can be extended, which keeps the painting order and makes the
  // batch's indices one unbroken run.
  if (!batch || !continues(*batch, next)) batch = &std::get<DrawBatch>(frame_.commands.emplace_back(next));
  batch->indexCount += static_cast<std::uint32_t>(indices.size());

  const auto base = static_cast<std::uint32_t>(frame_.vertices.size());
  // The caller counts from its own first vertex: with 100 vertices already in the frame, its index
  // 2 becomes 102.
  for (const std::uint32_t index : indices) frame_.indices.push_back(base + index);
  for (const Vertex& vertex : vertices) {
    // Stored in world space, so shapes with different transforms can share a batch.
    frame_.vertices.push_back({Vec3(localToWorld_ * Vec4(vertex.position, 1)), vertex.uv, vertex.color});
    batch->translucent |= vertex.color.a < 255;
  }
}

void DrawList::addQuads(std::span<const Vertex> vertices, Paint paint) {
  quadIndices_.clear();
  // One to three vertices left over at the end are ignored.
  for (std::uint32_t i = 0; i + 3 < vertices.size(); i += 4) {
    quadIndices_.insert(quadIndices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  }
  addTriangles(vertices, quadIndices_, paint);
}

void DrawList::addRect(const Rect& rect, const Color& color, Paint paint, const Rect& uv) {
  const auto corner = [&, pixel = Pixel::from(color)](float x, float y) {
    return Vertex{{rect.x + x * rect.width, rect.y + y * rect.height, 0},
                  {uv.x + x * uv.width, uv.y + y * uv.height},
                  pixel};
  };
  addQuads(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, paint);
}

void DrawList::addSprite(const Sprite& sprite, const Rect& rect, const Color& color,
                         const Material* material) {
  addRect(sprite.pictureIn(rect), color, {sprite.texture.get(), material});
}

void DrawList::addSlicedSprite(const Sprite& sprite, const Rect& rect, float borderScale, const Color& color,
                               const Material* material) {
  if (!sprite.isSliced()) return addSprite(sprite, rect, color, material);
  const Vec4 border = sprite.border;
  const auto xs = cuts(rect.x, rect.width, border.x * borderScale, border.z * borderScale);
  const auto ys = cuts(rect.y, rect.height, border.y * borderScale, border.w * borderScale);
  // The same borders as fractions of the texture. A border of 8 on a sprite 32 wide cuts at 0.25,
  // whatever borderScale makes of it on the screen.
  const auto us = cuts(0, 1, border.x / sprite.size.x, border.z / sprite.size.x);
  const auto vs = cuts(0, 1, border.y / sprite.size.y, border.w / sprite.size.y);
  const auto corner = [&, pixel = Pixel::from(color)](int x, int y) {
    return Vertex{{xs[x], ys[y], 0}, {us[x], vs[y]}, pixel};
  };
  std::array<Vertex, 36> vertices;
  auto end = vertices.begin();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Cells without width or height, as where a side has no border, add nothing. The nine
      // possible cells fill the 36 vertices exactly.
      if (xs[x] == xs[x + 1] || ys[y] == ys[y + 1]) continue;
      end = std::ranges::copy(
                std::array{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)}, end)
                .out;
    }
  }
  addQuads({vertices.begin(), end}, {sprite.texture.get(), material});
}

bool DrawList::canSee(const Vec3& low, const Vec3& high) const {
  unsigned beyond = ~0u;
  for (int corner = 0; corner < 8; ++corner) {
    beyond &= sidesBeyond(localToClip_ * Vec4(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                              corner & 4 ? high.z : low.z, 1));
  }
  return beyond == 0;
}

void DrawList::addMesh(DrawMesh mesh) {
  const Mesh::Section& section = mesh.mesh->sections()[mesh.section];
  if (!canSee(section.low, section.high)) return;
  frame_.use(mesh.material.pointer);
  // Replaces any transform that the caller put in, to match the one that canSee() tested with.
  mesh.localToWorld = localToWorld_;
  frame_.commands.emplace_back(mesh);
}

void DrawList::pushClip(const Rect& rect) {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point =
        toPixels(localToClip_ * Vec4(rect.x + corner.x * rect.width, rect.y + corner.y * rect.height, 0, 1));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // A turned rectangle is clipped to the upright box around its corners. Intersecting with the
  // clip below means that a nested one cannot widen it.
  clips_.push_back(clips_.back().intersection(Rect::between(low, high)));
}

void DrawList::popClip() { clips_.pop_back(); }

void DrawList::beginMask() {
  masks_.push_back({.firstCommand = frame_.commands.size()});
  shapingMask_ = true;
}

void DrawList::endMask() {
  masks_.back().endCommand = frame_.commands.size();
  shapingMask_ = false;
}

void DrawList::popMask() {
  // Draws the shapes again to take the mask back. They were raised at depth d, so they are lowered
  // at d + 1. The end was fixed by endMask(), so the loop does not reach the copies that it
  // appends. Shapes must be batches: std::get throws on a mesh.
  for (std::size_t i = masks_.back().firstCommand; i < masks_.back().endCommand; ++i) {
    DrawBatch shape = std::get<DrawBatch>(frame_.commands[i]);
    shape.maskStep = MaskStep::Lower;
    ++shape.maskDepth;
    frame_.commands.emplace_back(shape);
  }
  masks_.pop_back();
}

}  // namespace mt
