#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

struct Template;

// A fence through points on the ground: a post at each, and a plank stretched from one to the next.
class GolfRail : public Component {
 public:
  static void describe(Type<GolfRail>& type);

  std::vector<Vec2> points;  // x and z
  bool closed = true;
  Asset<Template> plank;  // one unit long, along z
  Asset<Template> post;

 private:
  void onCreate() override;
};

}  // namespace mt
