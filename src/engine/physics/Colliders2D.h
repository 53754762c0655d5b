#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace mt {

// The base of the colliders in the world's xy plane. They meet only each other, whatever their z.
class Collider2D : public Collider {
 public:
  // In the world: a circle about one point, or a convex polygon.
  struct Outline {
    std::vector<Vec2> points;
    float radius = 0;
  };

  static void describe(Type<Collider2D>& type);

  Bounds bounds() const override;
  Component* body() const override;
  virtual Outline outline() const = 0;
  void noteChange() override;
};

// A rectangle about its centre.
class BoxCollider2D : public Collider2D {
 public:
  static void describe(Type<BoxCollider2D>& type);

  Vec2 size() const { return size_; }
  void setSize(Vec2 size) { change(size_, size); }
  Outline outline() const override;

 private:
  Vec2 size_{1};
};

// A disc; it grows with the larger of its object's x and y scales.
class CircleCollider2D : public Collider2D {
 public:
  static void describe(Type<CircleCollider2D>& type);

  float radius() const { return radius_; }
  void setRadius(float radius) { change(radius_, radius); }
  Outline outline() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace mt
