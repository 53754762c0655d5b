/*
 * Builds runs for tests that start at the title, and puts them in play, writes them to save files
 * or clears those files away.
 */
#include "support/FrontDoor.h"

#include "state/records/GameState.h"

namespace mt {
namespace {

GameState runOf(const std::string& player, const std::string& scene) {
  GameState run(player, "Lumley", Ririrod::DefaultDad());
  run.currentScene = scene;
  run.currentDadDate = DateInfo::forScene(scene);
  return run;
}

}  // namespace

void FrontDoor::playAs(const std::string& player, const std::string& scene) {
  currentRun::record() = runOf(player, scene);
}

// A failed save ends only this helper, as ASSERT_TRUE returns from the function it stands in, so
// the calling test goes on with the failure recorded.
void FrontDoor::writeRun(const std::string& file, const std::string& player, int minute, bool automatic) {
  GameState run = runOf(player, "VorovDate1");
  run.lastPlayed = DateTime::of(2024, 3, 5, 14, minute);
  run.autoSave = automatic;
  ASSERT_TRUE(Saves::Save(run, file));
}

void FrontDoor::deleteEverySave() {
  for (const auto& run : Saves::GetSaves()) Saves::DeleteFile(run->lastSaveFileName);
}

const std::string& FrontDoor::playerOf(const GameState& run) { return run.playerName; }

}  // namespace mt
