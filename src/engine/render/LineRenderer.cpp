/*
 * Draws bands that face the camera, through given points or along the path of a moving object.
 * Both renderers turn their points into knots, placed from 0 to 1, and pass them to
 * Ribbon::drawThrough, which blends width and colour along the way and builds the quads. A trail
 * gathers its marks in onLateUpdate, and drawing only reads them.
 */
#include "engine/render/LineRenderer.h"

#include <array>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace mt {
namespace {

constexpr float gentleTurnCosine = 0.7f;  // a sharper turn breaks the band, which would pinch

}  // namespace

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

void Ribbon::describe(Type<Ribbon>& type) {
  type.inherit<Renderer>()
      .field("width", &Ribbon::width)
      .field("endWidth", &Ribbon::endWidth)
      .field("endColor", &Ribbon::endColor);
}

void Ribbon::drawThrough(std::span<const Knot> knots, DrawList& list, const Camera& camera) const {
  const Vec3 eye = camera.transform().position();
  const Vec3 ahead = camera.transform().forward();
  const auto heading = [&](std::size_t from) {
    // The last knot has no segment ahead. A zero heading never passes the turn test below, so the
    // band ends square.
    return from < knots.size() - 1 ? normalized(knots[from + 1].position - knots[from].position) : Vec3(0);
  };
  // Four vertices across: the outer two are clear, a pixel further out, for a smooth edge.
  const auto crossSection = [&](const Knot& knot, Vec3 way, Vec3 neighbour, float distance) {
    // Both segments at a gentle turn arrive at the same sum, so their edges meet. A turn of 30
    // degrees has cosine 0.87 and is joined; one of 60 has 0.5 and is not.
    if (glm::dot(way, neighbour) > gentleTurnCosine) way += neighbour;
    const Vec3 side = normalized(glm::cross(way, camera.orthographic ? ahead : knot.position - eye));
    // The size of a pixel in the world at the knot's depth: a half extent of 5 over 500 pixels
    // gives 0.02.
    const float pixel =
        2 * camera.halfExtent(glm::dot(knot.position - eye, ahead)).y / camera.pixelRect().height;
    // With width 0.1 and pixel 0.02, the solid part reaches 0.04 from the middle and the clear
    // edge 0.06. A band thinner than a pixel keeps only its soft edges.
    const float inner = std::max(0.f, lerp(width, endWidth.value_or(width), knot.along) - pixel) / 2;
    const Color shade = lerp(color, endColor.value_or(color), knot.along);
    const auto at = [&](float offset, float v, float alpha) {
      return Vertex{knot.position + side * offset, {distance, v}, Pixel::from(shade.withAlpha(alpha))};
    };
    return std::array{at(-inner - pixel, 0, 0), at(-inner, 0, shade.a), at(inner, 1, shade.a),
                      at(inner + pixel, 1, 0)};
  };

  std::vector<Vertex> quads;
  float distance = 0;
  for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
    const auto from = crossSection(knots[i], heading(i), i > 0 ? heading(i - 1) : Vec3(0), distance);
    distance += glm::distance(knots[i].position, knots[i + 1].position);
    const auto to = crossSection(knots[i + 1], heading(i), heading(i + 1), distance);
    for (int lane = 0; lane < 3; ++lane) {
      quads.insert(quads.end(), {from[lane], from[lane + 1], to[lane + 1], to[lane]});
    }
  }
  // Knots are in the world already, so the object's own transform must not apply.
  list.setTransform(Mat4(1));
  list.addQuads(quads, {.material = material.get()});
}

void LineRenderer::describe(Type<LineRenderer>& type) {
  type.inherit<Ribbon>()
      .field("points", &LineRenderer::points)
      .field("worldSpace", &LineRenderer::worldSpace);
}

void LineRenderer::draw(DrawList& list, const Camera* camera) {
  std::vector<Knot> knots;
  float length = 0;
  for (const Vec3& point : points) {
    const Vec3 position = worldSpace ? point : transform().toWorld(point);
    if (!knots.empty()) length += glm::distance(position, knots.back().position);
    knots.push_back({position, length});
  }
  // Covers no points, a single one, and points all in one place, which would divide by zero below.
  // Until then along holds distances: 0, 1 and 4 become 0, 0.25 and 1.
  if (length == 0) return;
  for (Knot& knot : knots) knot.along /= length;
  drawThrough(knots, list, *camera);
}

void TrailRenderer::describe(Type<TrailRenderer>& type) {
  type.inherit<Ribbon>()
      .field("lifetime", &TrailRenderer::lifetime)
      .field("spacing", &TrailRenderer::spacing)
      .field("emitting", &TrailRenderer::emitting)
      .method("clear", &TrailRenderer::clear);
}

void TrailRenderer::onLateUpdate() {
  std::erase_if(marks_, [&](const Mark& mark) { return time::now() - mark.time > lifetime; });
  const Vec3 position = transform().position();
  if (emitting && (marks_.empty() || glm::distance(position, marks_.front().position) >= spacing)) {
    marks_.insert(marks_.begin(), {position, time::now()});
  }
}

void TrailRenderer::draw(DrawList& list, const Camera* camera) {
  std::vector<Knot> knots;
  // Here along is age, so a mark slides towards the end's width and colour until it expires.
  for (const Mark& mark : marks_)
    knots.push_back({mark.position, inverseLerp(0, lifetime, time::now() - mark.time)});
  drawThrough(knots, list, *camera);
}

}  // namespace mt
