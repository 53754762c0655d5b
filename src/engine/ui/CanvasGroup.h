#pragma once

#include "engine/ui/UiElement.h"

namespace mt {

// Fades or switches off an object and all below it. At an alpha of zero it takes no pointer either.
class CanvasGroup final : public UiElement {
 public:
  static void describe(Type<CanvasGroup>& type);

  float opacity() const override { return clamp01(alpha); }
  bool admits(const Ray&) const override { return takesPointer && alpha > 0; }

  float alpha = 1;
  bool interactable = true;
  bool takesPointer = true;
};

}  // namespace mt
