#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class Camera;
class RenderTexture;

// Picks the quality level by the machine's memory.
class QualitySettingsManager : public Component {
 public:
  static int levelFor(int systemMegabytes);

 private:
  void onCreate() override;
};

// Shows in its Image the texture that suits the quality level.
class TextureForGraphicsQuality : public Component {
 public:
  static void describe(Type<TextureForGraphicsQuality>& type);
  std::vector<Asset<RenderTexture>> sizes;  // by level; the last one also serves those above it

 private:
  void onCreate() override;
};

// Aims a camera at that texture.
class GraphicsSettingsResize : public Component {
 public:
  static void describe(Type<GraphicsSettingsResize>& type);
  Ref<Camera> renderCamera;
  std::vector<Asset<RenderTexture>> sizes;

 private:
  void onCreate() override;
};

}  // namespace mt
