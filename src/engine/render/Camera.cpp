/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen.
 * Enabling and disabling maintain the list; main searches it in order of enabling, while all sorts
 * a copy for drawing. The conversions meet in viewport space and share halfExtent, which rests on
 * aspect and so on pixelRect, so a change to any of these moves points, rays and projection
 * together.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/Engine.h"
#include "engine/core/Frame.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Views.h"

namespace mt {
namespace {

RunState<std::vector<Camera*>> runningCameras;

void announceRendering() {
  // A copy, so a handler that enables or disables a camera does not invalidate this loop.
  const std::vector<Camera*> cameras = Camera::all();
  for (Camera* camera : cameras) camera->guarded([&] { camera->beforeRender.raise(); });
}

const FrameHook hook(Phase::Layout, announceRendering, -100);

}  // namespace

REGISTER_COMPONENT(Camera);

void Camera::describe(Type<Camera>& type) {
  type.field("isMain", &Camera::isMain)
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("depth", &Camera::depth)
      .field("clear", &Camera::clear)
      .field("background", &Camera::background)
      .field("viewport", &Camera::viewport)
      .field("fixedAspect", &Camera::fixedAspect)
      .field("layers", &Camera::layers)
      .field("hiddenLayers", &Camera::hiddenLayers)
      .field("targetTexture", &Camera::targetTexture)
      .method("render", &Camera::render);
}

Ref<Camera> Camera::main() {
  for (Camera* camera : *runningCameras) {
    if (camera->isMain && !camera->targetTexture) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::all() {
  std::vector<Camera*> cameras = *runningCameras;
  // False sorts before true, which puts texture cameras first. The stable sort leaves cameras of
  // equal depth in the order they were enabled.
  std::ranges::stable_sort(cameras, {},
                           [](const Camera* c) { return std::pair(!c->targetTexture, c->depth); });
  return cameras;
}

void Camera::onEnable() { runningCameras->push_back(this); }

void Camera::onDisable() { std::erase(*runningCameras, this); }

bool Camera::sees(int layer) const {
  // Hiding wins: with layers 1 and 2 and hidden layer 2, only layer 1 is seen.
  return (layers.empty() || std::ranges::count(layers, layer)) && !std::ranges::count(hiddenLayers, layer);
}

Rect Camera::pixelRect() const {
  const Vec2 whole = targetTexture ? Vec2(targetTexture->width(), targetTexture->height()) : screen::size();
  // Rounds the edges, not the size, so neighbouring viewports meet without a gap: 101 pixels split
  // at 0.25 give widths of 25 and 76.
  return Rect::between(glm::round(viewport.min() * whole), glm::round(viewport.max() * whole));
}

float Camera::aspect() const {
  // At least one pixel each way, so an empty viewport cannot divide by zero.
  const Vec2 pixels = glm::max(pixelRect().size(), 1.f);
  return fixedAspect.value_or(pixels.x / pixels.y);
}

Vec2 Camera::halfExtent(float distance) const {
  // At 60 degrees and distance 10 the half height is 10 * tan(30°), about 5.77. An orthographic
  // view ignores the distance.
  return Vec2(aspect(), 1) *
         (orthographic ? orthographicSize : distance * std::tan(fieldOfView * degToRad / 2));
}

Mat4 Camera::worldToClip() const {
  const Vec2 half = halfExtent(nearClip);
  const Mat4 projection = orthographic
                              ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                              : glm::perspectiveLH_NO(fieldOfView * degToRad, aspect(), nearClip, farClip);
  // The scale is fixed at 1 so that the object's own scale does not distort the view; the point
  // conversions leave it out too.
  return projection * inverted(composeMatrix(transform().position(), transform().rotation(), Vec3(1)));
}

Vec3 Camera::worldToViewport(Vec3 point) const {
  const Vec3 seen = inverted(transform().rotation()) * (point - transform().position());
  const Vec2 half = halfExtent(seen.z);
  // A point level with a perspective camera has no extent to divide by and maps to the centre.
  // Behind the camera the extent is negative and mirrors x and y, so callers must check z.
  return {half.y == 0 ? Vec2(0.5f) : (Vec2(seen) / half + 1.f) / 2.f, seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
  const Vec3 seen((Vec2(point) * 2.f - 1.f) * halfExtent(point.z), point.z);
  return transform().position() + transform().rotation() * seen;
}

Vec2 Camera::screenToViewport(Vec2 point) const {
  const Rect rect = pixelRect();
  return (point - rect.min()) / glm::max(rect.size(), 1.f);
}

Vec2 Camera::viewportToScreen(Vec2 point) const {
  const Rect rect = pixelRect();
  return rect.min() + point * rect.size();
}

Vec3 Camera::worldToScreen(Vec3 point) const {
  const Vec3 seen = worldToViewport(point);
  return {viewportToScreen(seen), seen.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const { return viewportToWorld({screenToViewport(point), point.z}); }

Ray Camera::viewportRay(Vec2 point) const {
  // Orthographic rays all run parallel; perspective ones spread through the point at distance 1,
  // with the viewport's centre giving straight ahead.
  const Vec3 ahead = orthographic ? axis::forward : normalized(Vec3((point * 2.f - 1.f) * halfExtent(1), 1));
  return {viewportToWorld({point, nearClip}), transform().rotation() * ahead};
}

Ray Camera::screenRay(Vec2 point) const { return viewportRay(screenToViewport(point)); }

void Camera::render() {
  if (!targetTexture) throw Error("A camera without a target texture draws with the frame, not on request");
  DrawFrame frame;
  recordCamera(frame, *this);
  Display::get().drawAside(frame);
}

}  // namespace mt
