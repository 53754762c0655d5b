#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace mt {

class Material;
class Sprite;
class Texture;
struct DrawMesh;
struct DrawFrame;

// A corner of a flat triangle.
struct Vertex {
  bool operator==(const Vertex&) const = default;

  Vec3 position;
  Vec2 uv;  // from the bottom left
  Pixel color{255, 255, 255, 255};
};

// What triangles are filled with. Both are optional, and must live until the frame has been drawn.
struct Paint {
  const Texture* texture = nullptr;
  const Material* material = nullptr;
};

// Records what one view shows, back to front. Neighbours with the same paint become one batch, and what
// is off screen or wholly clear is dropped. In the screen overlay, world units are screen pixels.
class DrawList {
 public:
  DrawList(DrawFrame& frame, const Mat4& worldToClip, const Rect& viewport);

  // Takes the positions of everything added from now on into the world.
  void setTransform(const Mat4& localToWorld);
  // Whether solid models hide what is added from now on. They do unless this says otherwise.
  void setDepthTest(bool on) { depthTest_ = on; }
  // How many pixels a local unit covers at the local origin: the size to draw text at.
  float pixelsPerUnit() const;
  Vec2 pixelAt(Vec3 local) const { return toPixels(localToClip_ * Vec4(local, 1)); }
  // False when a local box is sure to be out of view.
  bool canSee(const Vec3& low, const Vec3& high) const;

  void addTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                    Paint paint = {});
  // Four vertices a quad, in order around it.
  void addQuads(std::span<const Vertex> vertices, Paint paint = {});
  void addRect(const Rect& rect, const Color& color, Paint paint = {}, const Rect& uv = {0, 0, 1, 1});
  // `rect` is the place of the whole drawing, trimmed margins included.
  void addSprite(const Sprite& sprite, const Rect& rect, const Color& color,
                 const Material* material = nullptr);
  // Stretches the middle only. A unit of the sprite's border takes `borderScale` local units.
  void addSlicedSprite(const Sprite& sprite, const Rect& rect, float borderScale, const Color& color,
                       const Material* material = nullptr);

  void addMesh(DrawMesh mesh);

  // Limits drawing to the screen box around a local rectangle. Cheap; nests.
  void pushClip(const Rect& rect);
  void popClip();

  // What is added between beginMask and endMask is not seen: it limits later drawing, until popMask, to
  // where it is at least half opaque. Nests.
  void beginMask();
  void endMask();
  void popMask();

 private:
  struct Mask {
    std::size_t firstCommand = 0;
    std::size_t endCommand = 0;
  };

  Vec2 toPixels(const Vec4& clip) const;
  bool isVisible(std::span<const Vertex> vertices) const;
  bool isMinified(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c) const;

  DrawFrame& frame_;
  Mat4 worldToClip_;
  Mat4 localToWorld_{1};
  Mat4 localToClip_;
  Rect viewport_;
  std::vector<Rect> clips_;
  std::vector<Mask> masks_;
  std::vector<std::uint32_t> quadIndices_;
  bool shapingMask_ = false;
  bool depthTest_ = true;
};

}  // namespace mt
