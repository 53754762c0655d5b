#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace mt::shapes {
namespace {

constexpr float creaseCosine = 0.68f;  // outlines that turn by more than about 47 degrees keep an edge
constexpr int latheCornerSteps = 3;    // each is a whole ring of triangles
constexpr int flatCornerSteps = 6;

struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
  bool curved = false;
};

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 onCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Winds it the way its corners' normals face, and drops one without area.
void addTriangle(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const MeshVertex &p = geometry.vertices[a], &q = geometry.vertices[b], &r = geometry.vertices[c];
  const float facing =
      glm::dot(glm::cross(q.position - p.position, r.position - p.position), p.normal + q.normal + r.normal);
  if (std::abs(facing) < 1e-10f) return;
  geometry.indices.insert(geometry.indices.end(), {a, facing > 0 ? b : c, facing > 0 ? c : b});
}

template <class VertexAt>
void addGrid(Geometry& geometry, int columns, int rows, VertexAt vertexAt) {
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      geometry.vertices.push_back(vertexAt(column, row));
      if (row == 0 || column == 0) continue;
      const std::uint32_t last = first + row * columns + column;
      addTriangle(geometry, last, last - 1, last - columns - 1);
      addTriangle(geometry, last, last - columns - 1, last - columns);
    }
  }
}

// Anticlockwise, and with no point twice in a row.
void tidy(Outline& outline) {
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i)
    area += cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
}

Outline roundCorners(const Outline& outline, float radius, int cornerSteps, bool closed) {
  if (radius <= 0) return outline;
  Outline rounded;
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 corner = outline[i];
    if (!closed && (i == 0 || i + 1 == count)) {
      rounded.push_back(corner);
      continue;
    }
    const auto towards = [&](Vec2 other) {
      return moveTowards(corner, other, std::min(radius, 0.49f * glm::distance(corner, other)));
    };
    const Vec2 from = towards(outline[(i + count - 1) % count]);
    const Vec2 to = towards(outline[(i + 1) % count]);
    for (int step = 0; step <= cornerSteps; ++step) {
      const float t = float(step) / float(cornerSteps);
      rounded.push_back(lerp(lerp(from, corner, t), lerp(corner, to, t), t));
    }
  }
  return rounded;
}

// A crease is there twice, once for each side; a closed outline ends at its start.
std::vector<OutlinePoint> withNormals(const Outline& outline, bool closed) {
  const std::size_t count = outline.size();
  const auto outwards = [&](std::size_t from) {
    const Vec2 edge = outline[(from + 1) % count] - outline[from % count];
    return Vec2(edge.y, -edge.x);
  };
  std::vector<OutlinePoint> points;
  for (std::size_t i = 0; i < count + closed; ++i) {
    const Vec2 position = outline[i % count];
    const Vec2 before = closed || i > 0 ? outwards(i + count - 1) : outwards(i);
    const Vec2 after = closed || i + 1 < count ? outwards(i) : before;
    if (glm::dot(normalized(before), normalized(after)) > creaseCosine) {
      // Weighted by length, so that a long side next to a rounded corner stays flat.
      points.push_back({position, normalized(before + after), before != after});
    } else {
      points.push_back({position, normalized(before)});
      points.push_back({position, normalized(after)});
    }
  }
  return points;
}

Geometry revolve(const std::vector<OutlinePoint>& profile, int sides, float arc) {
  Geometry geometry;
  const int rows = int(profile.size());
  addGrid(geometry, sides + 1, rows, [&](int side, int row) {
    const auto& [position, normal, curved] = profile[row];
    const Vec2 way = onCircle(arc * degToRad * float(side) / float(sides));
    const bool level = std::abs(normal.y) > 0.98f;
    return MeshVertex{.position = {way.x * position.x, position.y, way.y * position.x},
                      .normal = {way.x * normal.x, normal.y, way.y * normal.x},
                      .uv = {float(side) / float(sides), float(row) / float(rows - 1)},
                      .rim = level && !curved ? 0.f : 1.f};
  });
  return geometry;
}

bool isEar(const Outline& outline, const std::vector<std::uint32_t>& left, std::array<std::uint32_t, 3> ear) {
  const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
  return cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](std::uint32_t i) {
           const Vec2 p = outline[i];
           return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                  cross(a - c, p - c) >= 0;
         });
}

std::vector<std::array<std::uint32_t, 3>> triangulate(const Outline& outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<std::uint32_t, 3>> triangles;
  for (std::size_t i = 0, misses = 0; left.size() > 2; ++i) {
    const std::size_t tip = (i + 1) % left.size();
    const std::array ear{left[i % left.size()], left[tip], left[(i + 2) % left.size()]};
    if (isEar(outline, left, ear)) {
      triangles.push_back(ear);
      left.erase(left.begin() + std::ptrdiff_t(tip));
      misses = 0;
    } else if (++misses > left.size()) {
      throw Error("the outline crosses itself");
    }
  }
  return triangles;
}

}  // namespace

Geometry box(Vec3 size, float cornerRadius) {
  const Vec3 half = size / 2.f;
  const float radius = std::min({cornerRadius, half.x, half.y, half.z});
  const Vec3 inner = half - radius;
  const std::vector<Vec3> stops =
      radius > 0 ? std::vector{-half, -inner, inner, half} : std::vector{-half, half};
  Geometry geometry;
  for (int face = 0; face < 6; ++face) {
    const int out = face / 2;
    const int across = out == 0 ? 2 : 0;
    const int along = out == 1 ? 2 : 1;
    Vec3 normal;
    normal[out] = face % 2 ? 1 : -1;
    addGrid(geometry, int(stops.size()), int(stops.size()), [&](int column, int row) {
      Vec3 point = normal * half;
      point[across] = stops[column][across];
      point[along] = stops[row][along];
      const Vec3 core = glm::clamp(point, -inner, inner);
      const Vec3 away = radius > 0 ? glm::normalize(point - core) : normal;
      return MeshVertex{core + away * radius,
                        away,
                        {point[across] / size[across] + 0.5f, point[along] / size[along] + 0.5f}};
    });
  }
  return geometry;
}

Geometry plane(Vec2 size) {
  Geometry geometry;
  addGrid(geometry, 2, 2, [&](int x, int z) {
    return MeshVertex{{(float(x) - 0.5f) * size.x, 0, (float(z) - 0.5f) * size.y}, axis::up, Vec2(x, z)};
  });
  return geometry;
}

Geometry capsule(float radius, float height, int sides) {
  const float reach = std::max(0.f, height / 2 - radius);
  const int steps = std::max(2, (sides + 2) / 4);
  std::vector<OutlinePoint> profile;
  for (const int end : {-1, 1}) {
    for (int step = end > 0 && reach == 0; step <= steps; ++step) {
      const Vec2 normal = onCircle(pi / 2 * (float(step) / float(steps) - float(end < 0)));
      profile.push_back({normal * radius + Vec2(0, float(end) * reach), normal, true});
    }
  }
  return revolve(profile, sides, 360);
}

Geometry cone(float radius, float height, float topRadius, float edgeRadius, int sides) {
  return lathe({{radius, -height / 2}, {topRadius, height / 2}}, edgeRadius, sides);
}

Geometry torus(float radius, float thickness, int sides, float arc) {
  const int steps = std::max(6, sides / 2);
  std::vector<OutlinePoint> profile;
  for (int step = 0; step <= steps; ++step) {
    const Vec2 normal = onCircle(2 * pi * float(step) / float(steps));
    profile.push_back({Vec2(radius, 0) + normal * thickness, normal, true});
  }
  return revolve(profile, sides, arc);
}

Geometry lathe(Outline outline, float cornerRadius, int sides, float arc) {
  const bool closed = outline.front() == outline.back();
  if (!closed) {
    outline.insert(outline.begin(), {0, outline.front().y});
    outline.emplace_back(0, outline.back().y);
  }
  tidy(outline);
  if (outline.size() < 2) throw Error("the outline has no length");
  return revolve(withNormals(roundCorners(outline, cornerRadius, latheCornerSteps, closed), closed), sides,
                 arc);
}

Geometry extrude(Outline outline, float depth, float cornerRadius) {
  tidy(outline);
  outline = roundCorners(outline, cornerRadius, flatCornerSteps, true);
  const std::vector<OutlinePoint> wall = withNormals(outline, true);
  Geometry geometry;
  addGrid(geometry, int(wall.size()), 2, [&](int i, int back) {
    return MeshVertex{
        {wall[i].position, (float(back) - 0.5f) * depth}, {wall[i].normal, 0}, wall[i].position};
  });
  const auto triangles = triangulate(outline);
  for (const float side : {-1.f, 1.f}) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Vec2& point : outline)
      geometry.vertices.push_back({{point, side * depth / 2}, {0, 0, side}, point});
    for (const auto& [a, b, c] : triangles) addTriangle(geometry, first + a, first + b, first + c);
  }
  return geometry;
}

Geometry rod(const std::vector<Vec3>& points, float radius, int sides) {
  Geometry geometry;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 span = points[i] - points[i - 1];
    Geometry bar = capsule(radius, glm::length(span) + 2 * radius, sides);
    bar.transform(composeMatrix(points[i] - span / 2.f, fromToRotation(axis::up, span), Vec3(1)));
    geometry.append(bar);
  }
  return geometry;
}

Geometry softDisc(float radius, int sides) {
  constexpr float solidPart = 0.85f;
  const Vec2 up(0, 1);
  Geometry disc = revolve({{{0, 0}, up}, {{radius * solidPart, 0}, up}, {{radius, 0}, up}}, sides, 360);
  for (MeshVertex& vertex : disc.vertices) {
    if (vertex.uv.y == 1) vertex.color.a = 0;
  }
  return disc;
}

Geometry faceted(const Geometry& smooth) {
  Geometry geometry;
  for (std::size_t i = 0; i < smooth.indices.size(); i += 3) {
    const auto corner = [&](int n) { return smooth.vertices[smooth.indices[i + n]]; };
    const Vec3 normal = glm::normalize(
        glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position));
    for (int n = 0; n < 3; ++n) {
      geometry.indices.push_back(static_cast<std::uint32_t>(geometry.vertices.size()));
      geometry.vertices.push_back({corner(n).position, normal, corner(n).uv, corner(n).color});
    }
  }
  return geometry;
}

}  // namespace mt::shapes
