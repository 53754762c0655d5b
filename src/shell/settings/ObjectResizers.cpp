/*
 * Applies the current text size to an object's rectangle, scale, position, rotation or animation.
 * The base class calls UpdateSize, and forScale picks among the three values, directly or through
 * currentSize. The repositioner and the animator swapper can hold a second set of three for
 * screens that ChangeByIphoneX reports as notched.
 */
#include "shell/settings/ObjectResizers.h"

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/ui/UiRect.h"
#include "shell/screen/ChangeByIphoneX.h"

namespace mt {

REGISTER_COMPONENT(RectTransformResizer);
REGISTER_COMPONENT(ScaleResizer);
REGISTER_COMPONENT(RectTransformRepositioner);
REGISTER_COMPONENT(PlayerPrefRotater);
REGISTER_COMPONENT(AnimatorSizeSwapper);

void RectTransformResizer::UpdateSize() {
  // An object without a UiRect is left as it is.
  if (UiRect* rect = UiRect::of(object())) rect->setSizeDelta(currentSize());
}

// Replaces the scale instead of multiplying it, so an object set to 2 becomes 1.25 at LARGE by the
// default table.
void ScaleResizer::UpdateSize() { transform().setLocalScale(currentSize()); }

void RectTransformRepositioner::describe(Type<RectTransformRepositioner>& type) {
  using Self = RectTransformRepositioner;
  type.field("rectTransform", &Self::rectTransform)
      .field("anchoredPosMedium", &Self::anchoredPosMedium)
      .field("anchoredPosLarge", &Self::anchoredPosLarge)
      .field("anchoredPosXtra", &Self::anchoredPosXtra)
      .field("usingRounded", &Self::usingRounded)
      .field("anchoredPosRoundedMedium", &Self::anchoredPosRoundedMedium)
      .field("anchoredPosRoundedLarge", &Self::anchoredPosRoundedLarge)
      .field("anchoredPosRoundedXtra", &Self::anchoredPosRoundedXtra)
      .field("iphoneXOffset", &Self::iphoneXOffset);
}

void RectTransformRepositioner::UpdateSize() {
  // A rectangle assigned beforehand is kept; otherwise the object's own is looked up and
  // remembered for later updates.
  if (!rectTransform) rectTransform = UiRect::of(object());
  if (!rectTransform) return;
  if (!ChangeByIphoneX::isIPhoneX()) return rectTransform->setAnchoredPosition(currentSize());
  const Vec2 rounded = forScale(anchoredPosRoundedMedium, anchoredPosRoundedLarge, anchoredPosRoundedXtra);
  // The offset applies on notched screens with either set: a plain position of (0, 100) and an
  // offset of (0, -30) give (0, 70).
  rectTransform->setAnchoredPosition((usingRounded ? rounded : currentSize()) + iphoneXOffset);
}

void PlayerPrefRotater::describe(Type<PlayerPrefRotater>& type) {
  type.field("rotationMedium", &PlayerPrefRotater::rotationMedium)
      .field("rotationLarge", &PlayerPrefRotater::rotationLarge)
      .field("rotationXtra", &PlayerPrefRotater::rotationXtra);
}

void PlayerPrefRotater::UpdateSize() { transform().setEulerAngles(currentSize()); }

void AnimatorSizeSwapper::describe(Type<AnimatorSizeSwapper>& type) {
  using Self = AnimatorSizeSwapper;
  type.field("animatorMedium", &Self::animatorMedium)
      .field("animatorLarge", &Self::animatorLarge)
      .field("animatorXtra", &Self::animatorXtra)
      .field("usingRounded", &Self::usingRounded)
      .field("animatorRoundedMedium", &Self::animatorRoundedMedium)
      .field("animatorRoundedLarge", &Self::animatorRoundedLarge)
      .field("animatorRoundedXtra", &Self::animatorRoundedXtra);
}

void AnimatorSizeSwapper::UpdateSize() {
  // The rounded set needs both the flag and a notched screen. forScale returns references to the
  // fields, so no asset handle is copied.
  const Asset<Animation>& wanted =
      usingRounded && ChangeByIphoneX::isIPhoneX()
          ? forScale(animatorRoundedMedium, animatorRoundedLarge, animatorRoundedXtra)
          : forScale(animatorMedium, animatorLarge, animatorXtra);
  const Ref<Animator> animator = object().get<Animator>();
  // An empty slot keeps the present animation. Updates also come on each enabling, and one already
  // in place is not set again.
  if (wanted && wanted != animator->animation()) animator->setAnimation(wanted);
}

}  // namespace mt
