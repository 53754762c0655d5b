/*
 * Builds the fence once, on creation, from points in this object's own space. Each point gets a
 * post; n points get n planks when closed and n - 1 when open.
 */
#include "minigames/golf/GolfRail.h"

#include "engine/Engine.h"
#include "engine/scene/Template.h"

namespace mt {

REGISTER_COMPONENT(GolfRail);

void GolfRail::describe(Type<GolfRail>& type) {
  type.field("points", &GolfRail::points)
      .field("closed", &GolfRail::closed)
      .field("plank", &GolfRail::plank, required)
      .field("post", &GolfRail::post, required);
}

void GolfRail::onCreate() {
  const auto corner = [this](std::size_t index) {
    // The index wraps, so the last stretch of a closed rail leads back to the first point.
    const Vec2 point = points[index % points.size()];
    return transform().toWorld({point.x, 0, point.y});
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 from = corner(i), to = corner(i + 1);
    instantiate(post, from, {}, &transform());
    // Tested after the post is placed, so an open rail still ends in one.
    if (!closed && i + 1 == points.size()) break;
    Object& stretch = instantiate(plank, (from + to) / 2.0f, lookRotation(to - from), &transform());
    stretch.transform().setLocalScale({1, 1, glm::distance(from, to)});
  }
}

}  // namespace mt
