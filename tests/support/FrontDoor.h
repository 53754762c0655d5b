#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/saving/StandaloneSaveHelper.h"

namespace mt {

// The real game at its title, with an empty save folder.
class FrontDoor : public testing::Test {
 protected:
  using Saves = StandaloneSaveHelper;

  GameState& run() { return currentRun::record(); }  // tests of the whole record include GameState.h
  std::string selected() { return ui::selected() ? ui::selected()->name : ""; }
  bool saveExists(const std::string& name) { return files::exists(Saves::SavePathForName(name)); }

  // Puts a run in play at the start of a scene, that the player's name tells from others.
  static void playAs(const std::string& player, const std::string& scene = "VorovDate1");
  void writeRun(const std::string& file, const std::string& player, int minute = 0, bool automatic = false);
  static void deleteEverySave();
  static const std::string& playerOf(const GameState& run);

  void openMainMenu() { game.run("until text \"Tap or press\"\nkey Return\nwait 0.4"); }
  void press(const std::string& label) { game.run(fmt::format("click \"{}\"\nwait 0.4", label)); }
  void startDate() {
    playAs("Pat");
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
