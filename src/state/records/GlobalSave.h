#pragma once

#include <string>
#include <vector>

#include "state/records/DateHistory.h"
#include "state/records/Ririrod.h"

namespace mt {

// What is kept from run to run. Changing it writes nothing: call MainGameController::SaveGlobalSave.
struct GlobalSave {
  static std::string savedName() { return "GlobalSave"; }
  static void describe(auto& type) {
    type.field("CompletedDadDates", &GlobalSave::CompletedDadDates)
        .field("CompletedEndings", &GlobalSave::CompletedEndings)
        .field("PortraitsUnlocked", &GlobalSave::PortraitsUnlocked)
        .field("MiniGamesUnlocked", &GlobalSave::MiniGamesUnlocked)
        .field("AllDadDateHistory", &GlobalSave::AllDadDateHistory)
        .field("NewDadPlus", &GlobalSave::NewDadPlus)
        .field("TimesFinished", &GlobalSave::TimesFinished)
        .field("HallOfDads", &GlobalSave::HallOfDads)
        .field("notificationsRequested", &GlobalSave::notificationsRequested);
  }

  bool AllDadPortraitsUnlocked() const;
  void AddMiniGameDate(const std::string& minigameScene);
  void AddDadDate(const std::string& DadDateScene);
  // These two return whether it is new.
  bool addEnding(const std::string& key);
  bool addPortrait(const std::string& name);

  std::vector<std::string> CompletedDadDates;  // scene names; the game goes by AllDadDateHistory instead
  std::vector<std::string> CompletedEndings;
  std::vector<std::string> PortraitsUnlocked;
  std::vector<std::string> MiniGamesUnlocked;  // scene names
  DateHistory AllDadDateHistory;
  bool NewDadPlus = false;  // a run has ended
  int TimesFinished = 0;
  std::vector<Ririrod> HallOfDads;  // the player's dad at each ending
  bool notificationsRequested = false;
};

}  // namespace mt
