#include "state/loaders/SpriteResourceDistanceLoader.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace mt {
namespace {

constexpr float nearDistance = 1;  // world units, in the plane of the screen

}  // namespace

REGISTER_COMPONENT(SpriteResourceDistanceLoader);

void SpriteResourceDistanceLoader::describe(Type<SpriteResourceDistanceLoader>& type) {
  type.field("spriteName", &SpriteResourceDistanceLoader::spriteName);
}

void SpriteResourceDistanceLoader::onCreate() {
  renderer_ = object().get<SpriteRenderer>();
  if (const auto& sprite = renderer_->sprite; sprite && spriteName.empty()) {
    spriteName = sprite->name.substr(sprite->name.rfind('/') + 1);
  }
}

// Late, so that the picture is there in the very frame that a story cuts to it.
void SpriteResourceDistanceLoader::onLateUpdate() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const bool near =
      glm::distance(Vec2(camera->transform().position()), Vec2(transform().position())) < nearDistance;
  if (near && !renderer_->sprite) {
    renderer_->sprite = resources::find<Sprite>("Image/BGs/" + spriteName);
  } else if (!near && renderer_->sprite) {
    renderer_->sprite.reset();
    resources::freeUnused();
  }
}

}  // namespace mt
