/*
 * Turns the scene into the commands of one frame: each camera in turn, then the overlay in screen
 * pixels. For a camera, the running drawables that it shows are gathered and sorted once; their
 * solid parts are drawn from near to far, then the rest in sorted order, with edge smoothing on
 * the way and camera effects last. Covers handed to drawOverScreen() go on top of the overlay and
 * stay until the next input phase.
 */
#include "engine/render/Views.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/Engine.h"
#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawFrame.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Overlay.h"
#include "engine/render/Quality.h"
#include "engine/render/SceneLight.h"
#include "engine/render/Screen.h"

namespace mt {
namespace {

struct ScreenCover {
  Rect rect;
  Color color;
  Asset<Texture> texture;
};

RunState<std::vector<ScreenCover>> covers;

// They outlast the Draw phase, since a capture between frames must show them too.
const FrameHook hook(
    Phase::Input, [] { covers->clear(); }, -100);

struct Sorted {
  // Within a layer and order the farther comes first, as -5 sorts before -2, so that nearer things
  // are painted over it; at equal distance a surface comes before what lies on it.
  auto key() const { return std::tuple(layer, order, -distance, onSurface); }

  Drawable* drawable;
  SortingLayer layer;
  int order;
  float distance;
  bool onSurface;
};

std::vector<Sorted> gather(const Camera* camera) {
  // Without a camera every distance is 0, so the rest of the key sorts the overlay, and ties keep
  // the order of Drawable::all().
  const Vec3 ahead = camera ? camera->transform().forward() : Vec3(0);
  std::vector<Sorted> shown;
  for (Drawable* drawable : Drawable::all()) {
    if (!drawable->running()) continue;
    const Drawable* surface = drawable->surface();
    // What lies on a surface takes the surface's visibility, layer and distance, and adds its own
    // order to the surface's: 1 on 3 gives 4.
    const Drawable& placed = surface ? *surface : *drawable;
    if (!placed.running() || !placed.isShownBy(camera)) continue;
    shown.push_back({drawable, placed.sortingLayer,
                     drawable->sortingOrder + (surface ? surface->sortingOrder : 0),
                     glm::dot(placed.sortingPoint(), ahead), surface != nullptr});
  }
  std::ranges::stable_sort(shown, {}, &Sorted::key);
  return shown;
}

// From near to far, so that the depth test spares the shading of what is hidden.
void drawSolids(DrawList& list, const std::vector<Sorted>& shown) {
  for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
    entry->drawable->guarded([&] { entry->drawable->drawSolid(list); });
  }
}

void drawSorted(DrawList& list, std::span<const Sorted> shown, const Camera* camera) {
  for (const Sorted& entry : shown) {
    list.setTransform(entry.drawable->transform().worldMatrix());
    // Things on a surface rely on the sorted order, not on depth, to end up over it.
    list.setDepthTest(!entry.onSurface);
    entry.drawable->guarded([&] { entry.drawable->draw(list, camera); });
  }
}

void applyEffects(DrawFrame& frame, const Camera& camera) {
  for (const auto& component : camera.object().components()) {
    auto* effect = dynamic_cast<CameraEffect*>(component.get());
    if (!effect || !component->running()) continue;
    component->guarded([&] {
      const Material* material = effect->effectMaterial();
      frame.use(material);
      if (material) frame.commands.emplace_back(ApplyEffect{material});
    });
  }
}

void recordOverlay(DrawFrame& frame) {
  constexpr float depthRange = 10000;  // room for things that turn out of the screen's plane
  const Rect whole = Rect::between({}, screen::size());
  // Pixel (0, 0) maps to (-1, -1) in clip space, and the opposite corner of the screen to (1, 1).
  const Mat4 pixelsToClip = glm::orthoLH_NO(0.f, whole.width, 0.f, whole.height, -depthRange, depthRange);
  frame.commands.emplace_back(BeginView{.viewport = whole, .worldToClip = pixelsToClip});
  DrawList list(frame, pixelsToClip, whole);
  drawSorted(list, gather(nullptr), nullptr);
  list.setTransform(Mat4(1));
  for (const ScreenCover& cover : *covers) list.addRect(cover.rect, cover.color, {cover.texture.get()});
}

}  // namespace

void drawOverScreen(const Rect& rect, const Color& color, Asset<Texture> texture) {
  covers->push_back({rect, color, std::move(texture)});
}

void recordCamera(DrawFrame& frame, const Camera& camera) {
  const Transform& place = camera.transform();
  const SceneLight* light = SceneLight::seenBy(camera);
  // In eye, w tells two cases apart: 0 with the direction back towards an orthographic camera, 1
  // with the position of any other.
  const BeginView view{.target = camera.targetTexture.get(),
                       .viewport = camera.pixelRect(),
                       .clear = camera.clear ? std::optional(camera.background) : std::nullopt,
                       .worldToClip = camera.worldToClip(),
                       .eye = camera.orthographic ? Vec4(-place.forward(), 0) : Vec4(place.position(), 1),
                       .lighting = light ? light->lighting() : Lighting{}};
  // A view less than a pixel wide or high is left out whole, its clear included.
  if (view.viewport.width < 1 || view.viewport.height < 1) return;
  frame.commands.emplace_back(view);

  DrawList list(frame, view.worldToClip, view.viewport);
  const std::vector<Sorted> shown = gather(&camera);
  // More commands after drawSolids() than before mean that something solid was recorded; otherwise
  // the smoothing is skipped.
  const std::size_t commandsBefore = frame.commands.size();
  drawSolids(list, shown);
  const bool hasSolids = frame.commands.size() > commandsBefore;
  if (light && camera.clear) light->drawSky(list, camera);
  // Backdrops and shadows must be in place when edges are smoothed; lettering must not, or it would blur.
  const auto sharp = std::ranges::find_if(shown, [](const Sorted& entry) {
    return entry.layer > SortingLayer::Default || entry.drawable->isSurface();
  });
  drawSorted(list, {shown.begin(), sharp}, &camera);
  if (hasSolids && quality::level() > 0) frame.commands.emplace_back(SmoothEdges{});
  drawSorted(list, {sharp, shown.end()}, &camera);
  applyEffects(frame, camera);
}

void recordScene(DrawFrame& frame) {
  for (const Camera* camera : Camera::all()) recordCamera(frame, *camera);
  recordOverlay(frame);
}

}  // namespace mt
