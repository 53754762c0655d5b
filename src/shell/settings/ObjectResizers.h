#pragma once

#include "engine/scene/Resources.h"
#include "shell/settings/PlayerPrefResizer.h"

namespace mt {

struct Animation;
class UiRect;

using RectSize = Vec2;  // width and height

// Sets the size of its UiRect; along a stretched axis, what it adds to its parent's.
class RectTransformResizer : public SizeTable<RectSize> {
 public:
  RectTransformResizer() : SizeTable(RectSize(45), RectSize(60), RectSize(75)) {}

 private:
  void UpdateSize() override;
};

// Sets the local scale.
class ScaleResizer : public SizeTable<Vec3> {
 public:
  ScaleResizer() : SizeTable(Vec3(1), Vec3(1.25f), Vec3(1.5f)) {}

 private:
  void UpdateSize() override;
};

// Sets the anchored position of a UiRect.
class RectTransformRepositioner : public PlayerPrefResizer {
 public:
  static void describe(Type<RectTransformRepositioner>& type);
  Vec2 currentSize() const { return forScale(anchoredPosMedium, anchoredPosLarge, anchoredPosXtra); }

  Ref<UiRect> rectTransform;  // its own when empty
  Vec2 anchoredPosMedium{0}, anchoredPosLarge{0}, anchoredPosXtra{0};
  // For screens that ChangeByIphoneX takes for notched.
  bool usingRounded = false;
  Vec2 anchoredPosRoundedMedium{0}, anchoredPosRoundedLarge{0}, anchoredPosRoundedXtra{0};
  Vec2 iphoneXOffset{0};

 private:
  void UpdateSize() override;
};

// Sets the rotation in the world.
class PlayerPrefRotater : public PlayerPrefResizer {
 public:
  static void describe(Type<PlayerPrefRotater>& type);
  Vec3 currentSize() const { return forScale(rotationMedium, rotationLarge, rotationXtra); }

  Vec3 rotationMedium{0}, rotationLarge{0}, rotationXtra{0};

 private:
  void UpdateSize() override;
};

// Gives its Animator the animation of the scale, where there is one.
class AnimatorSizeSwapper : public PlayerPrefResizer {
 public:
  static void describe(Type<AnimatorSizeSwapper>& type);

  Asset<Animation> animatorMedium, animatorLarge, animatorXtra;
  // For screens that ChangeByIphoneX takes for notched.
  bool usingRounded = false;
  Asset<Animation> animatorRoundedMedium, animatorRoundedLarge, animatorRoundedXtra;

 private:
  void UpdateSize() override;
};

}  // namespace mt
