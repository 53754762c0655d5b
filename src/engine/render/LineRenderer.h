#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace mt {

// A band that turns to face the camera. A material's texture repeats along it once a world unit.
class Ribbon : public Renderer {
 public:
  static void describe(Type<Ribbon>& type);

  float width = 0.1f;
  std::optional<float> endWidth;
  std::optional<Color> endColor;

 protected:
  struct Knot {
    Vec3 position;  // in the world
    float along;    // 0 at the start, 1 at the end
  };
  void drawThrough(std::span<const Knot> knots, DrawList& list, const Camera& camera) const;
};

// A line through points.
class LineRenderer : public Ribbon {
 public:
  static void describe(Type<LineRenderer>& type);

  void draw(DrawList& list, const Camera* camera) override;

  std::vector<Vec3> points;
  bool worldSpace = true;
};

// The path that its object has lately taken.
class TrailRenderer : public Ribbon {
 public:
  static void describe(Type<TrailRenderer>& type);

  void clear() { marks_.clear(); }
  void draw(DrawList& list, const Camera* camera) override;

  float lifetime = 0.5f;  // seconds
  float spacing = 0.05f;  // the least distance between its points
  bool emitting = true;

 private:
  struct Mark {
    Vec3 position;
    float time;
  };

  void onLateUpdate() override;
  void onDisable() override { clear(); }

  std::vector<Mark> marks_;  // the newest first
};

}  // namespace mt
