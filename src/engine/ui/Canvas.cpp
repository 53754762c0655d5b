/*
 * Fits canvases to their views, lays them out and draws their trees. Canvases enter
 * runningCanvases when enabled; the layout hook goes through the roots there, and layers sorts
 * those that are drawn by themselves. Drawing walks down the transforms with a Brush passed by
 * value, so that fading and shifts reach an object's children but not its siblings. Mode and
 * camera are read from the root canvas, which is how nested canvases follow it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Exactly.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElement.h"

namespace mt {
namespace {

constexpr float invisible = 1.f / 512;

// Raw pointers, in the order of enabling; onDisable has to take each one out again.
RunState<std::vector<Canvas*>> runningCanvases;
RunState<int> canvasesMade;

const FrameHook layOutCanvases(Phase::Layout, ui::layOutNow);

void drawTree(const Transform& transform, Brush brush);

// A disabled inner canvas hides all below it. One that overrides sorting is left out because it is
// drawn as a layer of its own.
void drawChildren(const Transform& transform, const Brush& brush) {
  for (const Transform* child : transform.children()) {
    if (!child->object().activeSelf()) continue;
    const Canvas* inner = Canvas::of(child->object());
    if (!inner || (inner->enabled() && !inner->overrideSorting)) drawTree(*child, brush);
  }
}

void drawTree(const Transform& transform, Brush brush) {
  const UiRect* rect = UiRect::of(transform.object());
  if (!rect || rect->elements().empty()) return drawChildren(transform, brush);
  const auto forEachElement = [rect](auto call) {
    for (const UiElement* element : rect->elements()) {
      if (element->enabled()) call(*element);
    }
  };

  // All elements change the brush before one of them draws, so the order of components does not
  // matter to the fade. Opacities multiply: 0.5 inside 0.5 gives 0.25.
  forEachElement([&](const UiElement& element) {
    brush.alpha *= element.opacity();
    element.prepareBrush(brush);
  });
  // Skips the children too, and beforeChildren together with afterChildren, so that those two stay
  // paired.
  if (brush.alpha < invisible) return;
  Mat4 own = brush.nudge ? *brush.nudge * transform.worldMatrix() : transform.worldMatrix();
  // `own` already holds the parent's nudge, so a new shift is added to it. Shown at x 100 instead
  // of 100.4, an object passes another -0.4 on to its children.
  if (brush.onScreen) {
    const Mat4 shown = rect->pixelHold().place(brush.list, own, time::frameCount());
    // Its children go where it is shown, so that one that starts to be held later keeps its place on it.
    if (shown != own)
      brush.nudge = glm::translate(Mat4(1), Vec3(shown[3] - own[3])) * brush.nudge.value_or(Mat4(1));
    own = shown;
  }
  const auto enterOwnSpace = [&] { brush.list.setTransform(own); };
  enterOwnSpace();
  forEachElement([&](const UiElement& element) { element.draw(brush); });
  forEachElement([&](const UiElement& element) { element.beforeChildren(brush); });
  if (!transform.children().empty()) {
    drawChildren(transform, brush);
    // The children have set transforms of their own on the list, and afterChildren needs this one
    // back.
    enterOwnSpace();
  }
  forEachElement([&](const UiElement& element) { element.afterChildren(brush); });
}

}  // namespace

void ui::layOutNow() {
  for (Canvas* canvas : *runningCanvases) {
    if (canvas->isRoot()) canvas->guarded([canvas] { canvas->layOut(); });
  }
}

REGISTER_COMPONENT(Canvas);

EnumNames namesOf(Canvas::Mode) {
  return {
      {"overlay", Canvas::Mode::Overlay}, {"camera", Canvas::Mode::Camera}, {"world", Canvas::Mode::World}};
}

void Canvas::describe(Type<Canvas>& type) {
  type.inherit<Drawable>()
      .field("mode", &Canvas::mode)
      .field("camera", &Canvas::camera)
      .field("planeDistance", &Canvas::planeDistance)
      .field("overrideSorting", &Canvas::overrideSorting)
      .field("takesPointer", &Canvas::takesPointer);
}

Canvas::Canvas() : serial_(++*canvasesMade) {}

Canvas* Canvas::of(const Object& object) { return exactly<Canvas>(object); }

std::vector<Canvas*> Canvas::layers() {
  std::vector<Canvas*> found;
  std::ranges::copy_if(*runningCanvases, std::back_inserter(found), &Canvas::isLayer);
  // The order in which views draw them, backwards.
  std::ranges::sort(found, std::greater(), [](const Canvas* canvas) {
    const Camera* view = canvas->viewer();
    const float distance = view ? glm::dot(canvas->sortingPoint(), view->transform().forward()) : 0;
    return std::tuple(view ? view->depth : INFINITY, canvas->sortingLayer, canvas->sortingOrder, -distance,
                      canvas->serial_);
  });
  return found;
}

UiRect& Canvas::rect() const { return UiRect::ensure(object()); }

void Canvas::onEnable() {
  runningCanvases->push_back(this);
  if (isRoot()) fitToView();
}

void Canvas::onDisable() { std::erase(*runningCanvases, this); }

// Null also when a canvas wants a camera and there is none; the callers then work in screen
// pixels.
const Camera* Canvas::viewer() const {
  const Canvas& root = *rect().rootCanvas();
  if (root.mode == Mode::Overlay) return nullptr;
  return root.camera ? root.camera.get() : Camera::main().get();
}

Vec2 Canvas::viewSize() const {
  const Camera* view = viewer();
  // At least one pixel each way, so that an empty view does not lead to a scale of zero, which
  // fitToView divides by.
  return glm::max(view ? view->pixelRect().size() : screen::size(), Vec2(1));
}

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = rect().rootCanvas()->object().tryGet<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->scaleFor(viewSize()) : 1;
}

// On a 2560x1440 screen with a 1920x1080 reference the factor is 1.333, so the rect becomes
// 1920x1080 units and an overlay is scaled by 1.333. With a camera, the scale makes those units
// fill its view at planeDistance.
void Canvas::fitToView() {
  if (mode == Mode::World) return;
  const Vec2 units = viewSize() / scaleFactor();
  rect().fitTo(Horizontal, units.x);
  rect().fitTo(Vertical, units.y);

  const Camera* view = viewer();
  const Vec3 position = view ? view->transform().position() + view->transform().forward() * planeDistance
                             : Vec3(screen::size() / 2.f, 0);
  const Quat rotation = view ? view->transform().rotation() : Quat();
  const Vec2 scale = (view ? view->halfExtent(planeDistance) * 2.f : viewSize()) / units;
  Transform& place = transform();
  place.setPosition(position);
  place.setRotation(rotation);
  place.setLocalScale({scale, scale.y});
}

void Canvas::layOut() {
  if (isRoot()) fitToView();
  rect().layOut();
}

Vec2 Canvas::toScreen(Vec3 worldPoint) const {
  const Camera* view = viewer();
  return view ? view->worldToScreen(worldPoint) : worldPoint;
}

Ray Canvas::rayThrough(Vec2 screenPoint) const {
  const Camera* view = viewer();
  // An overlay's world coordinates are screen pixels, so the ray starts at the pixel itself.
  return view ? view->screenRay(screenPoint) : Ray{{screenPoint, 0}, axis::forward};
}

bool Canvas::isShownBy(const Camera* view) const {
  const Canvas& root = *rect().rootCanvas();
  if (!isLayer() || !root.running()) return false;
  return root.mode == Mode::World ? Drawable::isShownBy(view) : view == viewer();
}

// A nested layer starts with a new brush, so the fade of its ancestors has to be gathered here
// instead of coming down the walk.
void Canvas::draw(DrawList& list, const Camera*) {
  list.setDepthTest(rect().rootCanvas()->mode == Mode::World);
  const UiRect* parent = rect().parent();
  drawTree(transform(), {.list = list,
                         .alpha = parent ? ui::opacityOf(*parent) : 1,
                         .onScreen = rect().rootCanvas()->mode != Mode::World});
}

REGISTER_COMPONENT(CanvasScaler);

EnumNames namesOf(CanvasScaler::Match) {
  using enum CanvasScaler::Match;
  return {{"expand", Expand}, {"shrink", Shrink}, {"width", Width}, {"height", Height}};
}

void CanvasScaler::describe(Type<CanvasScaler>& type) {
  type.field("reference", &CanvasScaler::reference).field("match", &CanvasScaler::match);
}

// For 2560x1080 and a 1920x1080 reference the scales are 1.333 and 1. Expand takes 1 and shows
// 2560x1080 units; shrink takes 1.333 and shows 1920x810.
float CanvasScaler::scaleFor(Vec2 pixels) const {
  const Vec2 scale = pixels / glm::max(reference, Vec2(1));
  if (match == Match::Expand) return std::min(scale.x, scale.y);
  if (match == Match::Shrink) return std::max(scale.x, scale.y);
  return match == Match::Width ? scale.x : scale.y;
}

}  // namespace mt
