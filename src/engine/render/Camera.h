#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace mt {

class Material;

// For a component on a camera's object: while it runs, the camera's picture is copied through its material.
class CameraEffect {
 public:
  virtual const Material* effectMaterial() = 0;  // null skips the effect

 protected:
  ~CameraEffect() = default;
};

// Looks along its object's z axis and draws what it sees to the screen or into a texture.
class Camera : public Component {
 public:
  static void describe(Type<Camera>& type);
  // The first running camera that draws to the screen and has `isMain` set.
  static Ref<Camera> main();
  // The running ones in drawing order: into textures first, then by depth.
  static std::vector<Camera*> all();

  bool sees(int layer) const;
  Rect pixelRect() const;
  float aspect() const;
  Mat4 worldToClip() const;

  // The z of a screen or viewport point is its distance ahead of the camera. Viewport points run from 0 to 1.
  Vec3 worldToScreen(Vec3 point) const;
  Vec3 worldToViewport(Vec3 point) const;
  Vec3 screenToWorld(Vec3 point) const;
  Vec3 viewportToWorld(Vec3 point) const;
  Vec2 screenToViewport(Vec2 point) const;
  Vec2 viewportToScreen(Vec2 point) const;
  // From the near plane.
  Ray screenRay(Vec2 point) const;
  Ray viewportRay(Vec2 point) const;
  // Half the width and height of the view at that distance.
  Vec2 halfExtent(float distance) const;

  // Draws into the target texture at once, even when disabled.
  void render();

  bool isMain = true;
  bool orthographic = false;
  float orthographicSize = 5.4f;  // half the view's height
  float fieldOfView = 60;         // degrees, from bottom to top
  float nearClip = 0.3f;
  float farClip = 1000;
  float depth = 0;  // higher is drawn later
  bool clear = true;
  Color background = colors::ink;
  Rect viewport{0, 0, 1, 1};         // fractions of the screen or texture
  std::optional<float> fixedAspect;  // in place of the viewport's own
  std::vector<int> layers;           // the only layers seen; empty is all
  std::vector<int> hiddenLayers;
  Asset<RenderTexture> targetTexture;

  // Raised each frame while it runs, after the late updates and ahead of layout, drawn or not.
  Event<> beforeRender;

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace mt
