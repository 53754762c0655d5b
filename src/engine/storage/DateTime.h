#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace mt {

// A local calendar time. The zero value means "never".
struct DateTime {
  static constexpr std::int64_t ticksPerSecond = 10'000'000;
  static constexpr std::int64_t maxTicks = 3'155'378'975'999'999'999;  // the end of the year 9999

  static DateTime now();
  static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Takes the patterns of strftime.
  std::string format(const char* pattern) const;

  auto operator<=>(const DateTime&) const = default;

  std::int64_t ticks = 0;  // since the start of the year 1
};

}  // namespace mt
