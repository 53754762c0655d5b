/*
 * Turns linear progress into eased progress. Only the In curves are written out: the call operator
 * settles both ends, Linear and Step by itself, then derives Out and InOut by mirroring the
 * matching In. That arithmetic rests on the order of the enum.
 */
#include "engine/motion/Ease.h"

#include <cmath>

namespace mt {
namespace {

// Four arcs, each a quarter as high as the one before.
float bounceOut(float t) {
  constexpr float width = 2.75f;
  // x runs from 0 to 2.75, and neighbouring arcs meet at 1: at x = 1 the first gives 0 + 1 and the
  // second 0.75 + 0.25.
  auto arc = [x = t * width](float middle, float depth) { return 1 - depth + (x - middle) * (x - middle); };
  if (t < 1 / width) return arc(0, 1);
  if (t < 2 / width) return arc(1.5f, 1 / 4.f);
  if (t < 2.5f / width) return arc(2.25f, 1 / 16.f);
  return arc(2.625f, 1 / 64.f);
}

float easeIn(Ease in, float t, const Easing& settings) {
  switch (in) {
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InExpo:
      // Gives about 0.001 at t = 0, so the exact 0 has to come from the call operator.
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InBack:
      // Negative while t is below overshoot / (overshoot + 1), about 0.63 by default; that is the
      // pull backwards.
      return t * t * ((settings.overshoot + 1) * t - settings.overshoot);
    case Ease::InElastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / settings.period);
    default:
      return 1 - bounceOut(1 - t);
  }
}

}  // namespace

EnumNames namesOf(Ease) {
  using enum Ease;
  // clang-format off
  return {
      {"Linear", Linear}, {"Step", Step},
      {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
      {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
      {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
      {"InQuart", InQuart}, {"OutQuart", OutQuart}, {"InOutQuart", InOutQuart},
      {"InQuint", InQuint}, {"OutQuint", OutQuint}, {"InOutQuint", InOutQuint},
      {"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo},
      {"InCirc", InCirc}, {"OutCirc", OutCirc}, {"InOutCirc", InOutCirc},
      {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
      {"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
      {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce},
  };
  // clang-format on
}

float Easing::operator()(float t) const {
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;

  // The rest come in threes: In, Out, InOut.
  const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
  // OutQuad is 6 and InSine 2, so the form is 4 % 3 = 1 and the In curve is 5, InQuad. A new ease
  // must keep the groups of three intact.
  const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return easeIn(in, t, *this);
  if (form == 1) return 1 - easeIn(in, 1 - t, *this);
  // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
  return t < 0.5f ? easeIn(in, 2 * t, *this) / 2 : 1 - easeIn(in, 2 - 2 * t, *this) / 2;
}

}  // namespace mt
