/*
 * Once a frame, finds the nearest 2D or 3D collider that the main camera can see under the
 * pointer, and tells its object's listeners about entering, leaving, hovering and the left button.
 * The hovered and pressed objects are kept between frames, so that exit, drag and release go to
 * the object that got the enter or the press, even when the pointer has since moved on.
 */
#include "engine/core/Frame.h"
#include "engine/core/RunState.h"
#include "engine/core/Tell.h"
#include "engine/input/Input.h"
#include "engine/physics/ColliderSpace.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/World2D.h"
#include "engine/render/Camera.h"

namespace mt {
namespace {

struct Targets {
  Ref<Object> hovered, pressed;
};
RunState<Targets> targets;

Object* objectUnderPointer() {
  // A finger that has lifted points at nothing.
  if (!input::mousePresent() && !input::mouseButton(input::leftMouse) &&
      !input::mouseButtonUp(input::leftMouse)) {
    return nullptr;
  }
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  CastFilter seen{.layers = {}};
  for (int layer = 0; layer < LayerMask::layerCount; ++layer) {
    if (camera->sees(layer)) seen.layers.add(layer);
  }
  const Ray ray = camera->screenRay(input::mousePosition());
  auto hit = physics::raycast(ray, camera->farClip, seen);
  const auto flat = physics::raycast2D(ray, seen);
  // The flat hit wins only when it is strictly closer; at equal distances the 3D one stays.
  if (flat && (!hit || flat->distance < hit->distance)) hit = flat;
  return hit ? &hit->object() : nullptr;
}

void followPointer() {
  if (!ColliderSpace::existing() && !World2D::existing()) return;
  Object* under = objectUnderPointer();
  if (under != targets->hovered) {
    // The new object is stored before the old one hears of its exit.
    tell(std::exchange(targets->hovered, under), &ColliderPointerListener::onMouseExit);
    tell(under, &ColliderPointerListener::onMouseEnter);
  }
  tell(under, &ColliderPointerListener::onMouseOver);
  if (input::mouseButtonDown(input::leftMouse)) {
    targets->pressed = under;
    tell(under, &ColliderPointerListener::onMouseDown);
  } else if (input::mouseButton(input::leftMouse)) {
    tell(targets->pressed, &ColliderPointerListener::onMouseDrag);
  } else {
    tell(std::exchange(targets->pressed, nullptr), &ColliderPointerListener::onMouseUp);
  }
}

const FrameHook hook(Phase::Ui, followPointer, 100);

}  // namespace
}  // namespace mt
