/*
 * Turns a dad's points into a share of their possible range, and adds or takes away whole tallies
 * field by field.
 */
#include "state/records/DatePoints.h"

#include "engine/core/Log.h"

namespace mt {
namespace {

// Add and Remove both walk this table, so one undoes the other. A new count left out of it would
// not reach the totals.
constexpr int DatePoints::*counts[] = {
    &DatePoints::dadPoints,   &DatePoints::zidodPoints, &DatePoints::badPoints,
    &DatePoints::baddyPoints, &DatePoints::nadPoints,   &DatePoints::totalDad,
    &DatePoints::totalZidod,  &DatePoints::totalMin,    &DatePoints::totalMax};

}  // namespace

// With a range of -10 to 30, a total of 10 gives 20 / 40 = 0.5. Equal ends would divide by zero.
float DatePoints::GetDateTotalPercent() const {
  if (totalMin == totalMax) return 1;
  return static_cast<float>(GetDateTotal() - totalMin) / static_cast<float>(totalMax - totalMin);
}

void DatePoints::Add(const DatePoints& otherPoints) {
  log::info("Adding All Points: {}", otherPoints.ToString());
  for (const auto count : counts) this->*count += otherPoints.*count;
}

void DatePoints::Remove(const DatePoints& otherPoints) {
  log::info("Removing All Points: {}", otherPoints.ToString());
  for (const auto count : counts) this->*count -= otherPoints.*count;
}

std::string DatePoints::ToString() const {
  return fmt::format("{} : {} : {} : {} : {} : {} : {} : {} : {}", DadName, dadPoints, zidodPoints, badPoints,
                     baddyPoints, totalDad, totalZidod, totalMin, totalMax);
}

void DatePoints::DebugString() const { log::info("{}", ToString()); }

}  // namespace mt
