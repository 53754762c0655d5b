#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

// `launched` is when the program was started, in nanoseconds of the system's clock, so that loading its
// libraries counts too.
inline void printTimeSince(const char* launched) {
  const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
  std::printf("first_picture_ms=%.0f ", double(now.count() - std::atoll(launched)) / 1e6);
}

// User and system time of every thread so far.
inline double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline void printPeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_mb=%ld\n", usage.ru_maxrss / 1024);
}
