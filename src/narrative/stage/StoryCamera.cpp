/*
 * Moves a camera between views, either by interpolation or through black. Both requests pass
 * through begin, which stops the running sequence before it starts the new one. A fade only steps
 * darkness_, and onLateUpdate draws that over the fade area.
 */
#include "narrative/stage/StoryCamera.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "narrative/NarrativeSeams.h"

namespace mt {

REGISTER_COMPONENT(StoryCamera);

Ref<StoryCamera> StoryCamera::get() {
  Ref<Camera> camera = Camera::main();
  if (!camera) camera = findFirst<Camera>();
  if (!camera) return nullptr;
  StoryCamera* present = camera->object().tryGet<StoryCamera>();
  return present ? present : &camera->object().add<StoryCamera>();
}

Task StoryCamera::panTo(ViewPlacement target, float duration) { return begin(pan(target, duration)); }
Task StoryCamera::fadeTo(ViewPlacement target, float duration) { return begin(fade(target, duration)); }

Task StoryCamera::begin(Sequence move) {
  // Two running moves would both write to the camera. A fade stopped halfway would also leave the
  // picture dark, since pan does not touch darkness_.
  stopSequences();
  darkness_ = 0;
  return start(std::move(move));
}

void StoryCamera::place(const ViewPlacement& placement) {
  Camera& camera = *object().get<Camera>();
  // A flat view lies in the picture's plane; the camera keeps its distance from that.
  const float depth = camera.orthographic ? transform().position().z : placement.position.z;
  transform().setPosition({placement.position.x, placement.position.y, depth});
  transform().setRotation(placement.rotation);
  camera.orthographicSize = placement.size;
}

Sequence StoryCamera::pan(ViewPlacement target, float duration) {
  const ViewPlacement from{transform().position(), transform().rotation(),
                           object().get<Camera>()->orthographicSize};
  for (float elapsed = 0; elapsed < duration; elapsed += time::delta()) {
    const float t = smoothStep(0, 1, elapsed / duration);
    place({lerp(from.position, target.position, t), slerp(from.rotation, target.rotation, t),
           lerp(from.size, target.size, t)});
    co_await nextFrame();
  }
  // Inside the loop t stays short of the end, so this lands on the target exactly; with a duration
  // of 0 it is the only step and nothing waits.
  place(target);
}

Sequence StoryCamera::fade(ViewPlacement target, float duration) {
  for (const float goal : {1.0f, 0.0f}) {
    while (darkness_ != goal) {
      co_await nextFrame();
      // The factor 2 gives each direction half the time: with a duration of 2 s, darkness_ rises
      // from 0 to 1 in one second. A duration of 0 takes one frame each way.
      darkness_ = duration > 0 ? moveTowards(darkness_, goal, 2 * time::delta() / duration) : goal;
    }
    // The first pass gets here at full darkness, which hides the jump.
    place(target);
  }
}

void StoryCamera::onLateUpdate() {
  if (darkness_ <= 0) return;
  const Rect area = narrativeSeams.fadeArea();
  drawOverScreen(Rect::between(area.min() * screen::size(), area.max() * screen::size()),
                 colors::black.withAlpha(darkness_));
}

}  // namespace mt
