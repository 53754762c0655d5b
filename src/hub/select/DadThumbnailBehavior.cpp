/*
 * Moves a framed picture between its place among the thumbnails and its place in the profile. The
 * setters only record a goal, through the expanded flag, the target scale and the speed; onUpdate
 * then brings the frame and portrait closer to it each frame. onStart has to run before setExpand,
 * which writes to the material copied there.
 */
#include "hub/select/DadThumbnailBehavior.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "shell/kit/ThumbRotateBehavior.h"
#include "story/Wallpaper.h"

namespace mt {
namespace {

constexpr float snapDistance = 0.1f;
constexpr float expandSpeed = 8.5f, collapseSpeed = 15;

// Covers a share t of the remaining way: from 0 towards 100 with t at 0.25 it gives 25, then
// 43.75. Such steps shrink without quite arriving, so a value within snapDistance becomes exactly
// the goal.
template <class V>
V approach(V value, V goal, float t) {
  value = lerp(value, goal, t);
  return glm::distance(value, goal) < snapDistance ? goal : value;
}

}  // namespace

REGISTER_COMPONENT(DadThumbnailBehavior);

void DadThumbnailBehavior::describe(Type<DadThumbnailBehavior>& type) {
  using Self = DadThumbnailBehavior;
  type.field("dadName", &Self::dadName, required)
      .field("expandedFrameTarget", &Self::expandedFrameTarget, required)
      .field("expandedPortraitTarget", &Self::expandedPortraitTarget, required)
      .field("thumbFrameTarget", &Self::thumbFrameTarget, required)
      .field("thumbPortraitTarget", &Self::thumbPortraitTarget, required)
      .field("portrait", &Self::portrait, required)
      .field("btn", &Self::btn, required)
      .field("thmbRotate", &Self::thmbRotate, required)
      .field("clickSound", &Self::clickSound)
      .method("shrinkIfNotDad", &Self::shrinkIfNotDad)
      .method("growIfNotDad", &Self::growIfNotDad);
}

void DadThumbnailBehavior::onStart() {
  rect = object().get<UiRect>();
  Image& background = *thmbRotate->object().getInChildren<Mask>()->object().get<Image>();
  // Without a copy of its own, changing the drift here would also change every other image that
  // uses the same material.
  bgRuz = background.material = background.material->copy();
  bgRuz->setVector("_OffsetSpeed", {});
}

void DadThumbnailBehavior::onUpdate() {
  const UiRect& currentTarget = expanded ? *expandedFrameTarget : *thumbFrameTarget;
  const UiRect& portraitTarget = expanded ? *expandedPortraitTarget : *thumbPortraitTarget;
  const float t = time::delta() * speed;
  Transform& frame = transform();
  frame.setPosition(approach(frame.position(), currentTarget.transform().position(), t));
  frame.setLocalScale(approach(frame.localScale(), targetScale, t));
  rect->setSizeDelta(approach(rect->sizeDelta(), currentTarget.size(), t));
  portrait->setAnchoredPosition(approach(portrait->anchoredPosition(), portraitTarget.anchoredPosition(), t));
  portrait->setSizeDelta(approach(portrait->sizeDelta(), portraitTarget.size(), t));

  // Measured from the goal, so that a frame that leans the other way does not spin right round.
  const float goal = currentTarget.transform().eulerAngles().z;
  // The lean is the shorter way round from the goal: at 355 degrees with a goal of 5 it is -10,
  // and a t of 0.5 makes it -5, which puts the frame at 0.
  const float lean = approach(deltaAngle(goal, frame.eulerAngles().z), 0.0f, t);
  frame.setEulerAngles({0, 0, goal + lean});
  // The exact comparison works because approach returns the goal itself once it is close. This
  // holds in every settled frame, so Go is called again and again, not just on arrival.
  if (lean == 0 && !expanded) thmbRotate->Go();
}

void DadThumbnailBehavior::setExpand(bool flag) {
  expanded = flag;
  speed = flag ? expandSpeed : collapseSpeed;
  btn->interactable = !flag;
  bgRuz->setVector("_OffsetSpeed", flag ? wallpaperDrift : Vec4());
  if (flag) {
    transform().setSiblingIndex(int(transform().parent()->children().size()));
    portrait->object().broadcast("overrideTargetViz", 0.0f);
    thmbRotate->Stop();
    object().get<AudioSource>()->playOneShot(clickSound);
  } else {
    portrait->object().broadcast("resetTargetViz", 1.0f);
  }
  // Raised last, so listeners find the flag, the button and the material already changed.
  OnExpand.raise(flag);
}

// The selected dad is left alone, as setExpand looks after his button. The others only get a new
// scale to aim for; their objects stay active, so onUpdate can grow them back.
void DadThumbnailBehavior::showUnless(const std::string& selectedDad, bool shown) {
  if (dadName == selectedDad) return;
  btn->interactable = shown;
  targetScale = Vec3(shown ? 1 : 0);
}

}  // namespace mt
