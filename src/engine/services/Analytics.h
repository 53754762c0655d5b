#pragma once

#include <string>
#include <vector>

// Milestones of play. They are recorded in memory and never leave the machine.
namespace mt::analytics {

enum class Milestone {
  GameStart,
  GameOver,
  TutorialStart,
  TutorialStep,
  TutorialComplete,
  LevelStart,
  LevelComplete,
  LevelQuit,
  AchievementUnlocked,
  AchievementStep,
};

struct Report {
  Milestone milestone;
  std::string name;  // of the level or the achievement
  int step = 0;

  bool operator==(const Report&) const = default;
};

void report(Milestone milestone, std::string name = {}, int step = 0);

// Everything reported since the application started, oldest first.
const std::vector<Report>& reports();

}  // namespace mt::analytics
