/*
 * Puts save files on disk, opens the main menu and checks where its entries lead. One parametrised
 * test takes Play through the 27 combinations of good, damaged and missing files; the others look
 * at the selected entry, erasing, rebuilding and the version label.
 */
#include "shell/menus/MenuTexts.h"
#include "state/Run.h"
#include "support/FrontDoor.h"

namespace mt {
namespace {

enum File { Good, Damaged, Missing };

class TitleWithFiles : public FrontDoor, public testing::WithParamInterface<std::tuple<File, File, File>> {
 protected:
  // The save's name doubles as the player's name, so a test can tell which file was loaded. A
  // damaged file is written whole and then cut to its first 200 bytes.
  void prepare(const std::string& name, File state) {
    if (state != Missing) writeRun(name, name);
    const std::string path = Saves::SavePathForName(name + ".dad");
    if (state == Damaged) files::replace(path, files::read(path).substr(0, 200));
  }
};

TEST_P(TitleWithFiles, PlayFindsTheBestOneAndAsksBeforeMuchIsLost) {
  const auto [single, fallback, hub] = GetParam();
  prepare("SingleSave", single);
  prepare("FallbackSave", fallback);
  prepare("RizodazSave", hub);
  game.run("allow \"Failed to\"\nrestart");
  openMainMenu();
  press("Play");

  // A question is expected only when the single save is damaged and the fallback cannot replace
  // it. Escape must leave the file alone, and a second Play asks again.
  if (single == Damaged && fallback != Good) {
    const char* answer = hub == Damaged ? "Begin again" : "Carry on";
    game.run(fmt::format("expect text \"{}\"\nexpect not overflow", answer));
    game.run("key Escape\nwait 0.4\nexpect scene MainMenu");
    EXPECT_TRUE(saveExists("SingleSave.dad"));
    press("Play");
    press(answer);
  }
  // The first good file in this order wins: missing, damaged and good lead to RizodazSave without
  // a question.
  const std::string found = single == Good     ? "SingleSave"
                            : fallback == Good ? "FallbackSave"
                            : hub == Good      ? "RizodazSave"
                                               : "";
  game.until(found.empty() ? "scene IntroPart1" : "scene VorovDate1", 5);
  // An unstarted run is compared as an empty name, which matches finding no good file.
  EXPECT_EQ(currentRun::unstarted() ? "" : currentRun::playerName(), found);
}

const auto anyState = testing::Values(Good, Damaged, Missing);
INSTANTIATE_TEST_SUITE_P(Every, TitleWithFiles, testing::Combine(anyState, anyState, anyState));

using Title = FrontDoor;

TEST_F(Title, KeysLandOnTheEntryThatContinues) {
  openMainMenu();
  EXPECT_EQ(selected(), "Play");
  keepManySaves();
  openMainMenu();
  EXPECT_EQ(selected(), "NewGame");
  EXPECT_FALSE(game.holds("text Play"));
  writeRun("ver1_Auto_Save_0", "Pat");
  keepManySaves();
  openMainMenu();
  EXPECT_EQ(selected(), "Load");
}

TEST_F(Title, StartingOverErasesAllThreeFilesOnlyOnceAgreedTo) {
  for (const char* name : {"SingleSave", "FallbackSave", "RizodazSave"}) writeRun(name, "Pat");
  game.restart();
  openMainMenu();
  press("Start Over");
  press("Keep him");
  EXPECT_TRUE(saveExists("SingleSave.dad"));
  press("Start Over");
  press("Erase");
  game.until("scene IntroPart1", 5);
  EXPECT_FALSE(Saves::hasSingleSaveFile());
}

TEST_F(Title, RebuildingStartsFromTheRunOnDisk) {
  writeRun("SingleSave", "Saved");
  // The name differs from the one on disk, so the check below shows which of the two runs was
  // taken.
  playAs("Stray");
  openMainMenu();
  press("Rebuild a Dad");
  EXPECT_EQ(currentRun::playerName(), "Saved");
  EXPECT_EQ(currentRun::texts()["RebuildADad"], "True");

  game.restart();
  // Deleted after the restart, so that nothing saved while quitting can bring it back.
  Saves::DeleteSingleSaveFile();
  openMainMenu();
  press("Rebuild a Dad");
  game.until("scene IntroPart1", 5);
}

TEST(VersionNumberText, LeavesTheDateOutWhenAsked) {
  EXPECT_EQ(VersionNumberText::label("1.2 2024-03-05", false), "v1.2");
  EXPECT_EQ(VersionNumberText::label("1.2 2024-03-05", true), "v1.2 2024-03-05");
}

}  // namespace
}  // namespace mt
