/*
 * Fits the picture and single objects to the shape of the screen. CameraAspectRatioController
 * boxes in the main camera and raises the reference heights of the canvas scalers to match, but
 * does so again only when the camera or the screen size changes. The remaining components
 * recompute their own object's place or scale on each update, from values saved at start or from
 * the object that they follow.
 */
#include "shell/screen/AspectRatio.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace mt {

REGISTER_COMPONENT(CameraAspectRatioController);
REGISTER_COMPONENT(PositionByAspectRatio);
REGISTER_COMPONENT(ScaleByAspectRatio);
REGISTER_COMPONENT(PositionByCanvasObject);
REGISTER_COMPONENT(PositionByWorldObject);

Rect viewportWithRatio(float ratio) {
  // The share of the screen's width that the shape takes at full height. For 16:9 on 2000 by 1000
  // it is 0.89, giving a size of (0.89, 1); on 1600 by 1200 it is 1.33, which is capped, giving
  // (1, 0.75).
  const float width = ratio * screen::size().y / screen::size().x;
  const Vec2 size = glm::min(Vec2(width, 1 / width), Vec2(1));
  return Rect::between((1.f - size) / 2.f, (1.f + size) / 2.f);
}

void CameraAspectRatioController::describe(Type<CameraAspectRatioController>& type) {
  type.field("letterboxUltraWide", &CameraAspectRatioController::letterboxUltraWide)
      .field("letterboxFullscreen", &CameraAspectRatioController::letterboxFullscreen);
}

void CameraAspectRatioController::onUpdate() {
  if (Camera::main() != knownMain || screen::size() != knownScreen_) ResetMain();
}

void CameraAspectRatioController::ResetMain() {
  // Both are stored before the null check, so a missing camera is not retried in vain, and one
  // that appears later differs and causes a refit.
  knownMain = Camera::main();
  knownScreen_ = screen::size();
  if (!knownMain) return;
  const Rect boxed = viewportWithRatio(widescreenRatio);
  // A width under 1 means a screen wider than 16:9, a height under 1 a taller one.
  const bool barred = (letterboxUltraWide && boxed.width < 1) || (letterboxFullscreen && boxed.height < 1);
  knownMain->viewport = barred ? boxed : Rect{0, 0, 1, 1};
  knownMain->fixedAspect = barred ? std::optional(widescreenRatio) : std::nullopt;
  // Bars that leave 0.75 of the height turn a reference height of 1080 into 1440. Without bars
  // above and below the factor is 1, and the call just restores the first heights.
  stretchReferences(1 / knownMain->viewport.height);
}

// From their first heights, or every refit would stretch them further.
void CameraAspectRatioController::stretchReferences(float factor) {
  // The exchange empties the list as it is read, so the loop below records each scaler once. A
  // scaler that no longer exists is skipped.
  for (const auto& [scaler, height] : std::exchange(originalHeights_, {})) {
    if (scaler) scaler->reference.y = height;
  }
  if (factor == 1) return;
  for (CanvasScaler* scaler : findAll<CanvasScaler>()) {
    originalHeights_.emplace_back(scaler, scaler->reference.y);
    scaler->reference.y *= factor;
  }
}

void PositionByAspectRatio::AspectPosition::describe(Type<AspectPosition>& type) {
  type.field("position", &AspectPosition::position, required).field("aspect", &AspectPosition::aspect);
}

void PositionByAspectRatio::describe(Type<PositionByAspectRatio>& type) {
  type.field("fullscreen", &PositionByAspectRatio::fullscreen, required);
}

void PositionByAspectRatio::onStart() {
  widescreenPos = transform().position();
  // Both ends are read once, so a marker that moves later, perhaps because it lies below this
  // object, does not shift the path.
  fullscreenPos = fullscreen.position->position();
}

void PositionByAspectRatio::onUpdate() {
  const float aspect = std::clamp(Camera::main()->aspect(), 1.f, widescreenRatio);
  // With the marker at 4:3, an aspect of 1.5 gives 0.625 of the way, and a square picture 1.75,
  // beyond the marker. The marker's aspect must not be 16:9, or this divides by zero.
  const float share = (widescreenRatio - aspect) / (widescreenRatio - fullscreen.aspect);  // may pass 1
  transform().setPosition(widescreenPos + (fullscreenPos - widescreenPos) * share);
}

void ScaleByAspectRatio::describe(Type<ScaleByAspectRatio>& type) {
  type.field("expectedRatio", &ScaleByAspectRatio::expectedRatio)
      .field("startingMin", &ScaleByAspectRatio::startingMin)
      .field("scaleWideInsteadOfTall", &ScaleByAspectRatio::scaleWideInsteadOfTall);
}

// Kept because each update scales from it; scaling the current value would compound.
void ScaleByAspectRatio::onStart() { startingScale = transform().localScale(); }

void ScaleByAspectRatio::onUpdate() {
  const float wider = Camera::main()->aspect() / expectedRatio;
  // Expecting 16:9, a 4:3 picture gives 0.75 for wider, hence 1.33 for the tall case.
  const float factor = scaleWideInsteadOfTall ? wider : 1 / wider;
  transform().setLocalScale(startingScale * (startingMin ? std::max(factor, 1.f) : factor));
}

void PositionByCanvasObject::describe(Type<PositionByCanvasObject>& type) {
  type.field("canvasObject", &PositionByCanvasObject::canvasObject);
}

void PositionByCanvasObject::onUpdate() {
  if (canvasObject) transform().setPosition(canvasObject->transform().position());
}

void PositionByWorldObject::describe(Type<PositionByWorldObject>& type) {
  type.field("worldObject", &PositionByWorldObject::worldObject, required);
}

void PositionByWorldObject::onUpdate() {
  const Vec2 seenAt = Camera::main()->worldToViewport(worldObject->position());
  // The viewport's middle is 0.5 and the anchor is the canvas's centre, so a point seen at 0.75
  // across a canvas 800 wide lands 200 to the right.
  object().get<UiRect>()->setAnchoredPosition(object().getInParents<Canvas>()->rect().size() *
                                              (seenAt - 0.5f));
}

}  // namespace mt
