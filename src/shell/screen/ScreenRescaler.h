#pragma once

#include "engine/render/Camera.h"
#include "shell/screen/AspectRatio.h"

namespace mt {

// Copies its camera's picture through a material that moves and scales it.
class PostProcessRescale : public Component, public CameraEffect {
 public:
  static void describe(Type<PostProcessRescale>& type);
  const Material* effectMaterial() override;

  Asset<Material> ruz;
  Vec4 StartAndScale{0, 0, 1, 1};
};

// Widens or heightens its canvas's reference size to suit the screen.
class CanvasScaleUpdater : public Component {
 public:
  void UpdateScale();

 private:
  void onCreate() override;

  Ref<CanvasScaler> scaler;
  Vec2 startingScale;
};

// Forces one shape on the picture for the rest of the run, by drawing every overlay through one camera.
class ScreenRescaler : public Component {
 public:
  static void describe(Type<ScreenRescaler>& type);
  static ScreenRescaler& Instance();  // a bare one, which changes nothing, when no scene has brought one
  static Rect fadeArea();             // fractions of the screen

  // With `force`, the UI camera's picture shrinks to `forcedRatio` of its size.
  void UpdateCameraAndCanvases(bool force, float forcedRatio);

  float forceAspectRatio = widescreenRatio;
  bool usingLetterbox = false;
  Ref<Camera> UICamera;
  Ref<Camera> ClearCamera;
  Asset<Material> RescaleMaterial;

 private:
  void onCreate() override;
  void onLateUpdate() override;
  void ScaleViewports();
  void rescalePicture(float ratio);
};

}  // namespace mt
