#pragma once

#include "engine/core/Codec.h"

namespace mt {

// clang-format off
enum class Ease {
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on
EnumNames namesOf(Ease);

// An ease with the settings that some of them take.
struct Easing {
  Easing(Ease ease = Ease::Linear) : ease(ease) {}
  Easing(Ease ease, float overshoot, float period = 0.3f)
      : ease(ease), overshoot(overshoot), period(period) {}

  // Maps progress, clamped to 0..1, to a blend factor that runs from exactly 0 to exactly 1.
  float operator()(float progress) const;

  Ease ease;
  float overshoot = 1.70158f;  // Back eases; this much overshoots by a tenth
  float period = 0.3f;         // Elastic eases: one swing, as a fraction of the whole time
};

}  // namespace mt
