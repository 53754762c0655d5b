#include "minigames/fishing/FishingLine.h"

#include "engine/Engine.h"
#include "engine/render/LineRenderer.h"

namespace mt {
namespace {

constexpr int segments = 16;

}  // namespace

REGISTER_COMPONENT(FishingLine);

void FishingLine::describe(Type<FishingLine>& type) { type.field("hook", &FishingLine::hook, required); }

// It leaves the rod sideways and comes down on the hook from above.
void FishingLine::onLateUpdate() {
  const Vec3 tip = transform().position();
  const Vec3 end(Vec2(hook->position()), tip.z);
  const Vec3 bend(end.x, tip.y, tip.z);
  std::vector<Vec3>& points = object().get<LineRenderer>()->points;
  points.clear();
  for (int i = 0; i <= segments; ++i) {
    const float t = float(i) / segments;
    points.push_back(lerp(lerp(tip, bend, t), lerp(bend, end, t), t));
  }
}

}  // namespace mt
