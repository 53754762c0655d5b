#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/UiRect.h"

namespace mt {

// The root of a tree of UiRects, drawn parents first. A canvas inside another follows the root's mode and
// camera.
class Canvas final : public Drawable {
 public:
  // Overlay: over all cameras, in screen pixels. Camera: fills that camera's view. World: an ordinary object.
  enum class Mode { Overlay, Camera, World };
  friend EnumNames namesOf(Mode);

  static void describe(Type<Canvas>& type);
  static Canvas* of(const Object& object);  // null when it has none
  // The running canvases that are sorted by themselves, the frontmost first.
  static std::vector<Canvas*> layers();

  Canvas();

  UiRect& rect() const;
  bool isRoot() const { return rect().rootCanvas() == this; }
  bool isLayer() const { return overrideSorting || isRoot(); }
  float scaleFactor() const;  // pixels a unit, unless it is in the world
  // Fits a root canvas to its screen or camera, and lays out what is on it.
  void layOut();

  Vec2 toScreen(Vec3 worldPoint) const;
  Ray rayThrough(Vec2 screenPoint) const;

  bool isShownBy(const Camera* view) const override;
  void draw(DrawList& list, const Camera* view) override;
  bool isSurface() const override { return isLayer(); }

  Mode mode = Mode::Overlay;
  Ref<Camera> camera;  // the main one when empty; without any, a camera canvas is an overlay
  float planeDistance = 10;
  bool overrideSorting = false;  // inside another canvas: use the own sorting layer and order
  bool takesPointer = true;

 private:
  void onEnable() override;
  void onDisable() override;

  const Camera* viewer() const;  // null for an overlay
  Vec2 viewSize() const;
  void fitToView();

  int serial_;
};

// Scales a root canvas with its screen, so that scenes can be written in fixed units.
class CanvasScaler final : public Component {
 public:
  // Expand keeps the whole reference area on the screen; shrink keeps the screen inside it.
  enum class Match { Expand, Shrink, Width, Height };
  friend EnumNames namesOf(Match);

  static void describe(Type<CanvasScaler>& type);
  float scaleFor(Vec2 pixels) const;

  Vec2 reference{1920, 1080};
  Match match = Match::Expand;
};

}  // namespace mt
