#include "state/loaders/SpriteResourceDistanceLoader.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace mt {
namespace {

constexpr float nearDistance = 1;                    // world units, in the plane of the screen
constexpr float recheckDelays[] = {0.1f, 0.25f, 1};  // seconds

std::string heldBy(const SpriteRenderer& renderer) {
  return renderer.sprite ? renderer.sprite->name.substr(renderer.sprite->name.rfind('/') + 1) : "";
}

}  // namespace

REGISTER_COMPONENT(SpriteResourceDistanceLoader);

void SpriteResourceDistanceLoader::describe(Type<SpriteResourceDistanceLoader>& type) {
  type.field("spriteName", &SpriteResourceDistanceLoader::spriteName)
      .field("spriteRenderer", &SpriteResourceDistanceLoader::spriteRenderer);
}

// And again later, for a sprite that another component has put there as it started.
void SpriteResourceDistanceLoader::onEnable() {
  CheckRenderer();
  for (const float delay : recheckDelays) after(delay, [this] { CheckRenderer(); });
}

void SpriteResourceDistanceLoader::CheckRenderer() {
  if (!spriteRenderer) {
    spriteRenderer = object().get<SpriteRenderer>();
    log::info("Assigned renderer to {} holding sprite {}", spriteRenderer->name(), heldBy(*spriteRenderer));
  }
  if (!spriteRenderer->sprite) return;
  const bool unnamed = std::exchange(spriteName, heldBy(*spriteRenderer)).empty();
  if (!unnamed) return;
  spriteRenderer->sprite.reset();
  log::info("Sprite name for {} was null so now it's {}", name(), SpriteName());
}

// Late, so that the picture is there in the very frame that a story cuts to it.
void SpriteResourceDistanceLoader::onLateUpdate() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const bool near =
      glm::distance(Vec2(camera->transform().position()), Vec2(transform().position())) < nearDistance;
  if (near && !spriteRenderer->sprite) {
    spriteRenderer->sprite = resources::find<Sprite>("Image/BGs/" + spriteName);
  } else if (!near && spriteRenderer->sprite) {
    spriteRenderer->sprite.reset();
    resources::freeUnused();
  }
}

}  // namespace mt
