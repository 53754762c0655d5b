#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace mt {

// Words in a 3D scene, on the object's xy plane; TextBlock has the fields. Like a sprite's, its units are
// hundredths of a world unit.
class WorldText : public Renderer, public TextBlock {
 public:
  static void describe(Type<WorldText>& type);
  WorldText() { wrap = false; }

  Vec3 worldCentre() const;
  void draw(DrawList& list, const Camera* camera) override;

  Vec2 box;  // around the object; with none, `align` says which side of the words is at the object

 private:
  Rect area() const { return Rect::between(-box / 2.f, box / 2.f); }
};

}  // namespace mt
