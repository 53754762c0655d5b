#pragma once

#include <string>

#include "engine/services/Analytics.h"

namespace mt {

// Desktop achievements. With no store to tell, they become analytics milestones, and statistics are not kept.
class SteamManager {
 public:
  static void SetAchievement(const std::string& name) {
    analytics::report(analytics::Milestone::AchievementUnlocked, name);
  }
  static void SetAchievementProgress(const std::string& name, const std::string& statName, int cur,
                                     int /*max*/, bool /*silent*/, int /*indicateOffset*/) {
    analytics::report(analytics::Milestone::AchievementStep, name + "_" + statName, cur);
  }
  static void SetStat(const std::string& /*name*/, int /*cur*/) {}
  static void IncrementStat(const std::string& /*name*/) {}
};

}  // namespace mt
