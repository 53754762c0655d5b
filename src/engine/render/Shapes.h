#pragma once

#include <vector>

#include "engine/render/Mesh.h"

// The solids that models are put together from: white, and centred on the origin unless given by points.
namespace mt::shapes {

using Outline = std::vector<Vec2>;

Geometry box(Vec3 size, float cornerRadius);
// Faces up.
Geometry plane(Vec2 size);
// These stand along y; `height` is the whole of it.
Geometry capsule(float radius, float height, int sides);
Geometry cone(float radius, float height, float topRadius, float edgeRadius, int sides);
// Lies flat; an arc of less than 360 degrees starts at +x and turns towards +z.
Geometry torus(float radius, float thickness, int sides, float arc);
// Turns (radius, y) points about y. The ends are capped unless the outline returns to its start.
Geometry lathe(Outline outline, float cornerRadius, int sides, float arc = 360);
// An (x, y) outline that does not cross itself, given a depth along z.
Geometry extrude(Outline outline, float depth, float cornerRadius);
// A round bar with round ends, through the points.
Geometry rod(const std::vector<Vec3>& points, float radius, int sides);
// Faces up, and fades out at its edge.
Geometry softDisc(float radius, int sides);

// Gives every triangle its own flat face.
Geometry faceted(const Geometry& smooth);

}  // namespace mt::shapes
