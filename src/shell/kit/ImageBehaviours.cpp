/*
 * Adjusts UI images frame by frame: their fill, their missing sprites and the recolouring of their
 * materials. The two easing components share a pattern in which setters store a target and
 * onUpdate closes a share of the remaining gap.
 */
#include "shell/kit/ImageBehaviours.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace mt {

REGISTER_COMPONENT(ImageFillController);
REGISTER_COMPONENT(ImageNullDisable);
REGISTER_COMPONENT(RecolorController);

void ImageFillController::describe(Type<ImageFillController>& type) {
  type.field("img", &ImageFillController::img)
      .field("targetFill", &ImageFillController::targetFill)
      .field("fillSpeed", &ImageFillController::fillSpeed)
      .method("setFill", &ImageFillController::setFill)
      .method("setTargetFill", &ImageFillController::setTargetFill);
}

void ImageFillController::setFill(float amountIn) {
  // The target moves along with the fill, or onUpdate would ease the image back to the old target.
  targetFill = amountIn;
  img->fill = clamp01(amountIn);
}

void ImageFillController::onUpdate() {
  // At a fillSpeed of 15 and a frame of 0.02 s, 0.3 of the gap closes: from 0 towards 1 the fill
  // goes to 0.3, then 0.51.
  if (img) img->fill = clamp01(lerp(img->fill, targetFill, time::delta() * fillSpeed));
}

void ImageNullDisable::describe(Type<ImageNullDisable>& type) {
  type.field("image", &ImageNullDisable::image)
      .field("defaultAlternative", &ImageNullDisable::defaultAlternative);
}

void ImageNullDisable::onLateUpdate() {
  if (!image) image = object().get<Image>();
  // A disabled image is left alone, including one that was switched off below for want of a
  // fallback.
  if (!image->enabled() || image->sprite) return;
  image->sprite = defaultAlternative;
  image->setEnabled(defaultAlternative != nullptr);
}

void RecolorController::describe(Type<RecolorController>& type) {
  type.method("setTargetViz", &RecolorController::setTargetViz)
      .method("overrideTargetViz", &RecolorController::overrideTargetViz)
      .method("resetTargetViz", &RecolorController::resetTargetViz);
}

void RecolorController::onCreate() {
  Image& image = *object().get<Image>();
  if (!image.material) throw Error("its image needs a material");
  // The image and ruz must hold the same copy, or the easing would not show.
  ruz = image.material = image.material->copy();
  targetEffectViz = ruz->getFloat("_Recolor");
}

void RecolorController::onUpdate() {
  if (!ruz || ruz->getFloat("_Recolor") == targetEffectViz) return;
  const float eased = lerp(ruz->getFloat("_Recolor"), targetEffectViz, time::delta() * 15);
  // Easing alone only creeps closer, so within 0.05 it lands on the exact target, which lets the
  // equality test above stop the work.
  ruz->setFloat("_Recolor", std::abs(eased - targetEffectViz) < 0.05f ? targetEffectViz : eased);
}

void RecolorController::setTargetViz(float targetIn) {
  if (!overrideTarget) targetEffectViz = targetIn;
}

void RecolorController::overrideTargetViz(float targetIn) {
  overrideTarget = true;
  targetEffectViz = targetIn;
}

void RecolorController::resetTargetViz(float targetIn) {
  overrideTarget = false;
  targetEffectViz = targetIn;
}

}  // namespace mt
