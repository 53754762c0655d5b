/*
 * Holds the picture to one shape across scenes, through the first ScreenRescaler to be created;
 * later ones destroy themselves. Before its own camera renders, it hands overlay canvases to the
 * UI camera and has a CanvasScaleUpdater recompute each reference size. Late in the frame, with
 * letterboxing on, it sets the viewports of the UI and main cameras. A forced call also shrinks
 * the UI camera's picture by means of PostProcessRescale.
 */
#include "shell/screen/ScreenRescaler.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace mt {
namespace {

// From just below 1 upwards a ratio counts as full size and needs no effect.
constexpr float unscaled = 0.999f;
constexpr float narrowRatio = 4.f / 3;
constexpr int uiLayer = 5;
constexpr int ownCameraLayer = 9;  // for canvases that the UI camera must not take over

RunState<Ref<ScreenRescaler>> s_instance;

}  // namespace

REGISTER_COMPONENT(PostProcessRescale);
REGISTER_COMPONENT(CanvasScaleUpdater);
REGISTER_COMPONENT(ScreenRescaler);

void PostProcessRescale::describe(Type<PostProcessRescale>& type) {
  type.field("ruz", &PostProcessRescale::ruz).field("StartAndScale", &PostProcessRescale::StartAndScale);
}

const Material* PostProcessRescale::effectMaterial() {
  // The component holds the wanted value, and the material is written to only when it differs.
  if (ruz && ruz->getVector("_StartAndScale") != StartAndScale)
    ruz->setVector("_StartAndScale", StartAndScale);
  return ruz.get();
}

void CanvasScaleUpdater::onCreate() {
  scaler = object().get<CanvasScaler>();
  if (scaler) startingScale = scaler->reference;
}

void CanvasScaleUpdater::UpdateScale() {
  if (!scaler) return;
  const float ratio = screen::size().x / screen::size().y;
  // Working from the starting size keeps repeated calls from compounding. A start of 800 by 600
  // becomes 900 by 600 on a 2:1 screen and 800 by 800 on a 4:3 one; the limits meet at 16:9.
  scaler->reference = {startingScale.y * std::max(narrowRatio, ratio / narrowRatio),
                       startingScale.x * std::max(1 / narrowRatio, narrowRatio / ratio)};
}

void ScreenRescaler::describe(Type<ScreenRescaler>& type) {
  type.field("forceAspectRatio", &ScreenRescaler::forceAspectRatio)
      .field("usingLetterbox", &ScreenRescaler::usingLetterbox)
      .field("UICamera", &ScreenRescaler::UICamera)
      .field("ClearCamera", &ScreenRescaler::ClearCamera)
      .field("RescaleMaterial", &ScreenRescaler::RescaleMaterial)
      .method("UpdateCameraAndCanvases", &ScreenRescaler::UpdateCameraAndCanvases);
}

ScreenRescaler& ScreenRescaler::Instance() {
  return *s_instance ? **s_instance : Object::create("ScreenRescaler").add<ScreenRescaler>();
}

Rect ScreenRescaler::fadeArea() {
  const Ref<Camera>& camera = Instance().UICamera;
  return camera ? camera->viewport : Rect{0, 0, 1, 1};
}

void ScreenRescaler::onCreate() {
  if (*s_instance) {
    setEnabled(false);  // or it would still move the viewports in its last frame
    return object().destroy();
  }
  *s_instance = this;
  object().keepAcrossScenes();
  if (UICamera) UICamera->object().keepAcrossScenes();
  if (ClearCamera) ClearCamera->object().setActive(false);
  // Looking again before each render catches canvases that appeared since. Passing false also ends
  // an earlier forced shrink.
  if (Camera* own = object().tryGet<Camera>())
    keep(own->beforeRender.subscribe([this] { UpdateCameraAndCanvases(false, 1); }));
}

void ScreenRescaler::onLateUpdate() {
  if (usingLetterbox) ScaleViewports();
}

void ScreenRescaler::ScaleViewports() {
  // The main camera is asked for each time, so one that takes over gets the same shape.
  for (const Ref<Camera>& camera : {UICamera, Camera::main()}) {
    if (camera) camera->viewport = viewportWithRatio(forceAspectRatio);
  }
}

void ScreenRescaler::UpdateCameraAndCanvases(bool force, float forcedRatio) {
  if (!UICamera) return;
  UICamera->fixedAspect = forceAspectRatio;
  rescalePicture(force ? forcedRatio : 1);
  for (Canvas* canvas : findAll<Canvas>()) {
    // Canvases that already draw through a camera keep the one they have.
    if (canvas->mode == Canvas::Mode::Overlay) {
      canvas->mode = Canvas::Mode::Camera;
      canvas->camera = UICamera;
    }
    Object& holder = canvas->object();
    CanvasScaleUpdater* updater = holder.tryGet<CanvasScaleUpdater>();
    (updater ? *updater : holder.add<CanvasScaleUpdater>()).UpdateScale();
    if (holder.layer != ownCameraLayer) holder.layer = uiLayer;
  }
}

void ScreenRescaler::rescalePicture(float ratio) {
  PostProcessRescale* effect = UICamera->object().tryGet<PostProcessRescale>();
  if (ratio > unscaled) {
    if (effect) effect->destroy();
    return;
  }
  if (!effect) effect = &UICamera->object().add<PostProcessRescale>();
  effect->ruz = RescaleMaterial;
  effect->setEnabled(true);
  // A ratio of 0.8 gives a start of -0.1 and a scale of 1.25 on both axes.
  effect->StartAndScale = {Vec2((ratio - 1) / 2), Vec2(1 / ratio)};
}

}  // namespace mt
