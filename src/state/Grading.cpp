/*
 * Turns a date's points into a fraction and a rank: 0.7 times 4 is 2.8, rounded to 3, "A".
 */
#include "state/Grading.h"

#include "engine/core/Math.h"
#include "state/records/DatePoints.h"

namespace mt {

float scoreFraction(const DatePoints& tally) {
  if (tally.totalMin == tally.totalMax) return tally.GetDateTotal() > tally.totalMax ? 1 : 0;
  return clamp01(tally.GetDateTotalPercent());
}

int rankOf(const DatePoints& tally) { return roundToInt(scoreFraction(tally) * (rankLetters.size() - 1)); }

}  // namespace mt
