#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace mt {

class UiRect;
struct AudioClip;

// Draws one UI element after another on a damped spring.
class FollowTarget : public Component {
 public:
  static void describe(Type<FollowTarget>& type);

  void Init(UiRect* targetIn);
  Sequence SetFollowingIn(float delay, bool flag);
  // Plays once, on the object's audio source, when it next moves.
  void PlaySoundOnLanding(Asset<AudioClip> clip) { landingSFX = std::move(clip); }

  float speed = 0.1f;
  float dampen = 0.75f;       // the share of its momentum that it keeps each frame
  Ref<UiRect> rectTransform;  // what moves
  Ref<UiRect> target;
  bool followTarget = false;

 private:
  void onLateUpdate() override;

  Asset<AudioClip> landingSFX;
  Vec2 momentum;  // world units a frame
};

}  // namespace mt
