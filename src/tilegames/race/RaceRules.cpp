/*
 * Holds the race's sums and choices apart from its scene: the rank, the clock text, the pulse and
 * the runners' names. Apart from the random draw of names, results depend on the arguments alone.
 */
#include "tilegames/race/RaceRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace mt {
namespace {

constexpr float goodLap = 168;  // seconds
constexpr int nameDraws = 20;
constexpr std::array DadNames{"Pellam",  "Quorin", "Fennick", "Osgood",  "Wystan", "Corrib", "Bexley",
                              "Halvard", "Oswin",  "Tamsin",  "Lorcan",  "Eldric", "Basil",  "Odile",
                              "Wren",    "Isolde", "Clover",  "Juniper", "Anselm"};

bool NameAlreadyInRunnerList(const std::vector<std::string>& names, const std::string& nameCheck) {
  return std::ranges::any_of(names,
                             [&](const std::string& name) { return toLower(name) == toLower(nameCheck); });
}

}  // namespace

int raceRank(float lapTime, std::optional<float> bestTime) {
  if (!bestTime || lapTime < *bestTime) return newBestRank;
  return lapTime <= goodLap ? 3 : 2;
}

std::string lapClock(float seconds) {
  // The minutes wrap at an hour, so 3600 seconds shows as 00:00.
  return fmt::format("{:02}:{:02}", int(seconds / 60) % 60, int(seconds) % 60);
}

float heartRate(float effort, bool poweredUp) {
  const float strain = effort * effort;
  // The extra 30 comes in over the last tenth of strain. Full effort gives 65 + 35 + 30 = 130, or
  // 155 powered up, and half effort about 74.
  return 65 + 35 * strain + 30 * clamp01(10 * (strain - 0.9f)) + (poweredUp ? 25 : 0);
}

std::vector<std::string> gatherRunnerNames(const std::vector<std::string>& pastDads, std::size_t count) {
  std::vector<std::string> names;
  const auto offer = [&](const std::string& name) {
    if (names.size() < count && !NameAlreadyInRunnerList(names, name)) names.push_back(name);
  };
  for (const std::string& name : pastDads) offer(name);
  for (int draw = 0; draw < nameDraws && names.size() < count; ++draw) offer(random::pick(DadNames));
  for (const char* name : DadNames) offer(name);
  // Spares skip the duplicate test, so this loop ends with exactly count names even when the list
  // has run out.
  for (int spare = 0; names.size() < count; ++spare) names.push_back(fmt::format("Zidod{}", spare));
  return names;
}

}  // namespace mt
