#include "engine/render/SceneLight.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace mt {
namespace {

constexpr float skyDistance = 0.98f;  // of the camera's range

RunState<std::vector<const SceneLight*>> lights;

}  // namespace

REGISTER_COMPONENT(SceneLight);

void SceneLight::describe(Type<SceneLight>& type) {
  type.field("direction", &SceneLight::direction)
      .field("light", &SceneLight::light)
      .field("shade", &SceneLight::shade)
      .field("rim", &SceneLight::rim)
      .field("fog", &SceneLight::fog)
      .field("fogStart", &SceneLight::fogStart)
      .field("fogEnd", &SceneLight::fogEnd)
      .field("sky", &SceneLight::sky);
}

const SceneLight* SceneLight::seenBy(const Camera& camera) {
  for (const SceneLight* light : *lights) {
    if (camera.sees(light->object().layer)) return light;
  }
  return nullptr;
}

void SceneLight::onEnable() { lights->insert(lights->begin(), this); }

void SceneLight::onDisable() { std::erase(*lights, this); }

void SceneLight::drawSky(DrawList& list, const Camera& camera) const {
  if (sky.empty()) return;
  const std::size_t bands = std::max<std::size_t>(sky.size() - 1, 1);
  const float distance = lerp(camera.nearClip, camera.farClip, skyDistance);
  const auto corner = [&](float x, std::size_t stop) {
    return Vertex{camera.viewportToWorld({x, 1 - float(stop) / float(bands), distance}),
                  {},
                  Pixel::from(sky[std::min(stop, sky.size() - 1)])};
  };
  list.setTransform(Mat4(1));
  for (std::size_t i = 0; i < bands; ++i) {
    list.addQuads(std::array{corner(0, i), corner(1, i), corner(1, i + 1), corner(0, i + 1)});
  }
}

}  // namespace mt
