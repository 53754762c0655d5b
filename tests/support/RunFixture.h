#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "playtest/TemporaryFolder.h"
#include "shell/TransitionManager.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/records/DateInfo.h"
#include "state/records/Ririrod.h"
#include "support/LoggedErrors.h"

namespace mt {

// The game with an empty save folder, no stories, and empty scenes in place of the real ones. An error in the
// log fails the test unless takeErrors has claimed it; warnings are kept in `warnings`.
class RunFixture : public testing::Test {
 protected:
  RunFixture() {
    namespace fs = std::filesystem;
    fs::create_directories(folder / "content/scenes");
    fs::create_directories(folder / "content/stories");
    for (const auto& entry : fs::directory_iterator(SOURCE_CONTENT_DIR)) {
      const fs::path link = folder / "content" / entry.path().filename();
      if (!fs::exists(link)) fs::create_symlink(entry.path(), link);
    }
    for (const char* scene :
         {"Blank", "MainMenu", "BuildADad", "IntroPart1", "NewHouse", "MeetRaduvi", "MeetVorov", "MeetZovu",
          "ShittyLevelSelect", "VorovDate2", "WalkDuzoHome", "Epilogue"}) {
      writeScene(scene, "[]");
    }
    restart();
  }

  // Starts the application anew on the same files.
  void restart() {
    application.reset();
    application.emplace(AppOptions{.dataDir = folder / "data",
                                   .contentDir = folder / "content",
                                   .cookedDir = BUILT_DATA_DIR,
                                   .firstScene = "MainMenu",
                                   .quiet = true});
    application->frame(frameLength);
  }

  void writeScene(const std::string& name, std::string_view yaml) {
    folder.write("content/scenes/" + name + ".yaml", yaml);
  }

  void wait(float duration) {
    for (int frames = roundToInt(duration / frameLength); frames > 0; --frames)
      application->frame(frameLength);
  }
  void finishSwipe() { wait(3); }

  MainGameController& game() { return *MainGameController::Instance(); }
  GameState& run() { return currentRun::record(); }  // tests of the whole record include GameState.h
  void nameThePlayer(const std::string& name = "Pat") {
    currentRun::start(name, "Lumley", Ririrod::DefaultDad());
  }
  // Plays a date out to its filing, with one "Dad" answer out of a range of 0 to 40.
  std::shared_ptr<DateInfo> playDate(const std::string& dad, int number, int points = 5) {
    const auto date = currentRun::date() = DateInfo::make(dad, number, fmt::format("{}Date{}", dad, number));
    game().DadPointsMinMaxListener(dad, 0, 40);
    game().DadPointsListener(dad, "Dad", points);
    game().FinishDate();
    return date;
  }

  std::vector<std::string> takeErrors() { return errors.take(); }

  static constexpr float frameLength = 0.1f;  // seconds
  TemporaryFolder folder;
  LoggedErrors errors;
  std::vector<std::string> warnings;  // every one logged, in order; a test may clear them
  Subscription warningsHeard = log::written.subscribe([this](log::Level level, const std::string& line) {
    if (level == log::Level::Warning) warnings.push_back(line);
  });
  std::optional<Application> application;
};

}  // namespace mt
