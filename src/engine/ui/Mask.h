#pragma once

#include "engine/ui/UiElement.h"

namespace mt {

// Shows its children only inside its object's Graphic, or, where there is none or `rectangle` is set, inside
// its upright rectangle, which is cheaper.
class Mask final : public UiElement {
 public:
  static void describe(Type<Mask>& type);

  void prepareBrush(Brush& brush) const override;
  void beforeChildren(const Brush& brush) const override;
  void afterChildren(const Brush& brush) const override;
  bool admits(const Ray& ray) const override { return isCrossedBy(ray); }
  bool clipsChildren() const override { return true; }

  bool rectangle = false;
  bool showGraphic = true;

 private:
  const Graphic* shape() const;
};

}  // namespace mt
