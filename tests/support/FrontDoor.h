#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "state/MainGameController.h"
#include "state/saving/StandaloneSaveHelper.h"

namespace mt {

// The real game at its title, with an empty save folder.
class FrontDoor : public testing::Test {
 protected:
  using Saves = StandaloneSaveHelper;

  GameState& run() { return *MainGameController::Instance()->currentGameState; }
  std::string selected() { return ui::selected() ? ui::selected()->name : ""; }
  bool saveExists(const std::string& name) { return files::exists(Saves::SavePathForName(name)); }

  // A run at the start of a scene, that the player's name tells from others.
  static GameState runOf(const std::string& player, const std::string& scene = "VorovDate1") {
    GameState run(player, "Lumley", Ririrod::DefaultDad());
    run.currentScene = scene;
    run.currentDadDate = DateInfo::forScene(scene);
    return run;
  }
  void writeRun(const std::string& file, const std::string& player, int minute = 0, bool automatic = false) {
    GameState run = runOf(player);
    run.lastPlayed = DateTime::of(2024, 3, 5, 14, minute);
    run.autoSave = automatic;
    ASSERT_TRUE(Saves::Save(run, file));
  }

  void openMainMenu() { game.run("until text \"Tap or press\"\nkey Return\nwait 0.4"); }
  void press(const std::string& label) { game.run(fmt::format("click \"{}\"\nwait 0.4", label)); }
  void startDate() {
    run() = runOf("Pat");
    MainGameController::Instance()->StartNewDate("Vorov", 1);
    game.until("scene VorovDate1");
  }
  // The mode lasts one run of the application, and the title reads it when it loads.
  void keepManySaves() {
    *MainGameController::savingMode = MainGameController::SavingMode::MULTIPLE;
    game.run("scene MainMenu");
  }

  Driver game{{.scene = "MainMenu"}};
};

}  // namespace mt
