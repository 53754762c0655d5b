#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mt {

inline constexpr int newBestRank = 4;

// Times are seconds. The first finish is always a new best.
int raceRank(float lapTime, std::optional<float> bestTime);

// "02:48"
std::string lapClock(float seconds);

// What the heart is heading for, in beats a minute. `effort` is a fraction of the most.
float heartRate(float effort, bool poweredUp);

// Past players' dads come first, then townsfolk. No name comes twice, whatever its case.
std::vector<std::string> gatherRunnerNames(const std::vector<std::string>& pastDads, std::size_t count);

}  // namespace mt
