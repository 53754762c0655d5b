#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class Image;
class Material;
class Sprite;

// Eases an image's fill towards a target.
class ImageFillController : public Component {
 public:
  static void describe(Type<ImageFillController>& type);

  void setFill(float amountIn);
  void setTargetFill(float amountIn) { targetFill = amountIn; }

  Ref<Image> img;
  float targetFill = 0;
  float fillSpeed = 15;

 private:
  void onUpdate() override;
};

// Keeps an image without a sprite from showing as a plain rectangle: it gets the fallback, or is disabled.
class ImageNullDisable : public Component {
 public:
  static void describe(Type<ImageNullDisable>& type);

  Ref<Image> image;  // its own when empty
  Asset<Sprite> defaultAlternative;

 private:
  void onLateUpdate() override;
};

// Eases "_Recolor" of its image's material. It works on a copy, so that each image goes its own way.
class RecolorController : public Component {
 public:
  static void describe(Type<RecolorController>& type);

  void setTargetViz(float targetIn);
  // Holds the target against setTargetViz until it is reset.
  void overrideTargetViz(float targetIn);
  void resetTargetViz(float targetIn);

 private:
  void onCreate() override;
  void onUpdate() override;

  Asset<Material> ruz;
  float targetEffectViz = 0;
  bool overrideTarget = false;
};

}  // namespace mt
