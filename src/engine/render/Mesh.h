#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Resources.h"

namespace mt {

struct GpuMesh;

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Pixel color{255, 255, 255, 255};
  float rim = 0;   // how much of the rim light it catches; flat faces would light up whole
  float glow = 0;  // 1 ignores the light
};

// Triangles that run clockwise when seen from outside.
struct Geometry {
  void append(const Geometry& other);
  // Keeps the triangles facing outwards when `matrix` mirrors.
  void transform(const Mat4& matrix);

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// A model, ready to draw. As a resource it is made from content/models/NAME.yaml.
class Mesh : public Resource {
 public:
  // What is drawn in one go.
  struct Section {
    std::string part;  // empty unless it can be recoloured
    bool translucent = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Vec3 low, high;
  };

  static constexpr std::string_view folder = "models";
  static Asset<Mesh> load(const ResourceFile& file);

  Mesh();
  ~Mesh() override;

  void addSection(const Geometry& geometry, std::string part = {}, bool translucent = false);

  const Geometry& geometry() const { return geometry_; }
  const std::vector<Section>& sections() const { return sections_; }
  std::vector<std::string> parts() const;
  // Three corners for each triangle that is not translucent: what a collider is made of.
  std::vector<Vec3> solidTriangles() const;
  // The corners of the box around it.
  Vec3 low() const { return low_; }
  Vec3 high() const { return high_; }
  std::uint64_t stamp() const { return stamp_; }

 private:
  friend class Gpu;

  Geometry geometry_;
  std::vector<Section> sections_;
  Vec3 low_, high_;
  std::uint64_t stamp_;
  mutable std::unique_ptr<GpuMesh> gpu_;
};

}  // namespace mt
