/*
 * Draws a ring around a rounded box from two soft-edged strokes. One outline of points, each with
 * its outward direction, serves both; stroke moves the points out to its distances and joins them
 * with quads. The wider ink goes first, so that it shows on both sides of the gold.
 */
#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"

namespace mt {
namespace {

constexpr int stepsPerCorner = 12;

struct OutlinePoint {
  Vec2 position;
  Vec2 outward;
};

// Goes anticlockwise from the right end of the top right corner. With a radius of 0 a corner's
// points coincide, but their directions still fan out, so the ring stays round.
std::vector<OutlinePoint> roundedOutline(const Rect& box, float radius) {
  std::vector<OutlinePoint> outline;
  float quarter = 0;
  for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 centre = box.center() + corner * (box.size() / 2.f - radius);
    for (int step = 0; step <= stepsPerCorner; ++step) {
      const float angle = (quarter + float(step) / stepsPerCorner) * pi / 2;
      const Vec2 outward(std::cos(angle), std::sin(angle));
      outline.push_back({centre + outward * radius, outward});
    }
    ++quarter;
  }
  return outline;
}

// A stroke between two distances from the outline, which fades out over a pixel on both sides.
void stroke(DrawList& list, const std::vector<OutlinePoint>& outline, float from, float to, Color color) {
  // Half a pixel in units: at 2 pixels a unit it is 0.25, and each edge fades over 0.5 units.
  const float fade = 0.5f / list.pixelsPerUnit();
  const float distances[] = {from - fade, from + fade, to - fade, to + fade};
  const float alphas[] = {0, color.a, color.a, 0};
  const auto vertex = [&](std::size_t index, int rim) {
    // Wraps round to close the ring.
    const OutlinePoint& point = outline[index % outline.size()];
    return Vertex{
        {point.position + point.outward * distances[rim], 0}, {}, Pixel::from(color.withAlpha(alphas[rim]))};
  };
  std::vector<Vertex> quads;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    for (int rim = 0; rim < 3; ++rim) {
      quads.insert(quads.end(),
                   {vertex(i, rim), vertex(i, rim + 1), vertex(i + 1, rim + 1), vertex(i + 1, rim)});
    }
  }
  list.addQuads(quads);
}

}  // namespace

void drawFocusRing(DrawList& list, const Rect& box, float cornerRadius, float alpha) {
  // Written this way to turn away NaN as well as zero, which `fade` would divide by.
  if (!(list.pixelsPerUnit() > 0)) return;
  const auto outline = roundedOutline(box, std::min({cornerRadius, box.width / 2, box.height / 2}));
  stroke(list, outline, -1, 14, colors::ink.withAlpha(alpha));
  stroke(list, outline, 3, 11, colors::gold.withAlpha(alpha));
}

}  // namespace mt
