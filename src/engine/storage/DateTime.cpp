/*
 * Converts between calendar fields and a count of 100-nanosecond ticks, with both directions
 * treating local time as if it were UTC.
 */
#include "engine/storage/DateTime.h"

#include <ctime>

namespace mt {
namespace {

constexpr std::int64_t secondsBefore1970 = 62'135'596'800;
constexpr int nanosecondsPerTick = 100;

// Calendar times carry no zone, so they are counted as if they were UTC.
std::int64_t ticksOf(std::tm calendar) {
  // The start of 1970 gives (0 + 62'135'596'800) * 10'000'000 ticks.
  return (timegm(&calendar) + secondsBefore1970) * DateTime::ticksPerSecond;
}

}  // namespace

DateTime DateTime::now() {
  std::timespec time{};
  std::timespec_get(&time, TIME_UTC);
  std::tm calendar{};
  // Breaking the time into local fields applies the zone's offset before they are counted.
  localtime_r(&time.tv_sec, &calendar);
  return {ticksOf(calendar) + time.tv_nsec / nanosecondsPerTick};
}

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
  return {ticksOf({.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900})};
}

std::string DateTime::format(const char* pattern) const {
  const std::time_t seconds = ticks / ticksPerSecond - secondsBefore1970;
  std::tm calendar{};
  gmtime_r(&seconds, &calendar);
  char text[128];
  // strftime returns 0 when the text does not fit, which gives an empty string.
  return {text, std::strftime(text, sizeof text, pattern, &calendar)};
}

}  // namespace mt
