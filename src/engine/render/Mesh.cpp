/*
 * Collects triangles into one shared geometry and remembers them as sections that can be drawn
 * separately. Geometry holds plain vertices and indices that can be joined or moved. Mesh appends
 * each piece it is given and records that piece's index range and box, so the sections follow one
 * another in the order they were added.
 */
#include "engine/render/Mesh.h"

#include "engine/render/DrawFrame.h"
#include "engine/render/GpuObjects.h"

namespace mt {

void Geometry::append(const Geometry& other) {
  // Taken before the insert: with 4 vertices already here, index 2 of `other` becomes 6.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(base + index);
}

void Geometry::transform(const Mat4& matrix) {
  // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (MeshVertex& vertex : vertices) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(normalMatrix * vertex.normal);
  }
  // A negative determinant means a mirror, which reverses the winding; swapping two corners of
  // each triangle turns it back.
  if (glm::determinant(normalMatrix) > 0) return;
  for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

Mesh::Mesh() : stamp_(newStamp()) {}
Mesh::~Mesh() = default;

void Mesh::addSection(const Geometry& geometry, std::string part, bool translucent) {
  if (geometry.indices.empty()) return;
  Section section{std::move(part),
                  translucent,
                  static_cast<std::uint32_t>(geometry_.indices.size()),
                  static_cast<std::uint32_t>(geometry.indices.size()),
                  geometry.vertices.front().position,
                  geometry.vertices.front().position};
  for (const MeshVertex& vertex : geometry.vertices) {
    section.low = glm::min(section.low, vertex.position);
    section.high = glm::max(section.high, vertex.position);
  }
  // The first section sets the box outright, because the corners held before it describe no
  // geometry.
  low_ = sections_.empty() ? section.low : glm::min(low_, section.low);
  high_ = sections_.empty() ? section.high : glm::max(high_, section.high);
  sections_.push_back(std::move(section));
  geometry_.append(geometry);
  stamp_ = newStamp();
  gpu_.reset();
}

std::vector<std::string> Mesh::parts() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) {
    if (!section.part.empty()) names.push_back(section.part);
  }
  return names;
}

std::vector<Vec3> Mesh::solidTriangles() const {
  std::vector<Vec3> corners;
  for (const Section& section : sections_) {
    if (section.translucent) continue;
    for (std::uint32_t i = 0; i < section.indexCount; ++i) {
      corners.push_back(geometry_.vertices[geometry_.indices[section.firstIndex + i]].position);
    }
  }
  return corners;
}

}  // namespace mt
