#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

class Camera;
class CanvasScaler;
class UiRect;

inline constexpr float widescreenRatio = 16.f / 9;

// The largest centred part of the screen that has this shape, in fractions of the screen.
Rect viewportWithRatio(float ratio);

// On a camera that clears the bars: confines the main camera to 16:9.
class CameraAspectRatioController : public Component {
 public:
  static void describe(Type<CameraAspectRatioController>& type);

  bool letterboxUltraWide = true;    // bars at the sides of a wider screen
  bool letterboxFullscreen = false;  // bars above and below on a taller one

 private:
  void onCreate() override { ResetMain(); }
  void onUpdate() override;
  void ResetMain();
  void stretchReferences(float factor);

  Ref<Camera> knownMain;
  Vec2 knownScreen_;
  std::vector<std::pair<Ref<CanvasScaler>, float>> originalHeights_;
};

// Slides from where it was placed, at 16:9, towards a marker as the picture narrows.
class PositionByAspectRatio : public Component {
 public:
  struct AspectPosition {
    static void describe(Type<AspectPosition>& type);
    Ref<Transform> position;
    float aspect = 4.f / 3;
  };

  static void describe(Type<PositionByAspectRatio>& type);
  AspectPosition fullscreen;

 private:
  void onStart() override;
  void onUpdate() override;

  Vec3 widescreenPos, fullscreenPos;
};

// Grows as the picture gets taller than expected, or wider, so that it still fills it.
class ScaleByAspectRatio : public Component {
 public:
  static void describe(Type<ScaleByAspectRatio>& type);

  float expectedRatio = widescreenRatio;
  bool startingMin = true;  // never smaller than it started
  bool scaleWideInsteadOfTall = false;

 private:
  void onStart() override;
  void onUpdate() override;

  Vec3 startingScale;
};

// Stays on another element, wherever that is in the tree.
class PositionByCanvasObject : public Component {
 public:
  static void describe(Type<PositionByCanvasObject>& type);
  Ref<UiRect> canvasObject;

 private:
  void onUpdate() override;
};

// Keeps an element that is anchored at its canvas's centre over something in the world.
class PositionByWorldObject : public Component {
 public:
  static void describe(Type<PositionByWorldObject>& type);
  Ref<Transform> worldObject;

 private:
  void onUpdate() override;
};

}  // namespace mt
