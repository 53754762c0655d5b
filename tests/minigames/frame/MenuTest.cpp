/*
 * Checks the menu for replaying minigames: which boxes it shows, how the pad moves between them,
 * and that a replay keeps apart from the run in progress. Tests first set up finished dates or a
 * run through the game's state, and then open the menu and act by input. Unlocked games outlive
 * the run in which they were earned, while the current run has its own scene and save.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "minigames/frame/MiniGameMenuController.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/records/DateInfo.h"
#include "state/records/GlobalSave.h"
#include "state/records/Ririrod.h"
#include "support/MinigameBot.h"

namespace mt {
namespace {

using testing::ElementsAre;

MainGameController& game() { return *MainGameController::Instance(); }

// Finishes a date without playing it; ("Vorov", 2) stands for the scene VorovDate2. It overwrites
// the current run's date, so a test that needs a clean run calls startARun afterwards.
void finishDate(const std::string& dad, int number) {
  currentRun::date() = DateInfo::make(dad, number, fmt::format("{}Date{}", dad, number));
  game().FinishDate();
}

void startARun() { currentRun::start("Pat", "Lumley", Ririrod::DefaultDad()); }

void openMenu(MinigameBot& bot) {
  bot.run("scene MainMenu");
  bot.openMenu();
}

// Keeps the order of the menu's own list, so callers may compare the order too.
std::vector<std::string> shownBoxes(const MinigameBot& bot) {
  std::vector<std::string> scenes;
  for (const auto& box : bot.the<MiniGameMenuController>().MinigameBoxes) {
    if (box.Obj->active()) scenes.push_back(box.Scene);
  }
  return scenes;
}

// The unlocks come before startARun, which shows that a new run keeps them. VorovDate2 is entered
// twice, as a finished date and in the global save, yet its game has one box.
TEST(MiniGameMenu, ShowsWhatAnyRunHasUnlockedAndLinksOnlyThose) {
  MinigameBot bot(Device::Pad);
  finishDate("Vorov", 2);
  finishDate("Vorov", 3);
  finishDate("Zovu", 1);
  game().GlobalSave().AddMiniGameDate("VudivRunning");
  game().GlobalSave().AddMiniGameDate("VorovDate2");
  startARun();
  openMenu(bot);
  EXPECT_THAT(shownBoxes(bot), ElementsAre("Skeeball", "VudivRunning", "Penguins"));
  EXPECT_EQ(ui::selected()->name, "Skeeball");

  // Each step starts where the last one ended, so the first wrong one usually upsets those after
  // it. Down from VudivRunning stays put.
  const std::pair<const char*, const char*> walk[] = {
      {"dpright", "VudivRunning"}, {"dpdown", "VudivRunning"},   {"dpright", "Penguins"},
      {"dpleft", "VudivRunning"},  {"dpup", "Secondary Button"}, {"dpdown", "Skeeball"},
      {"dpdown", "Penguins"},      {"dpup", "Skeeball"},         {"dpleft", "Secondary Button"}};
  for (const auto& [button, reached] : walk) {
    bot.pad(button);
    bot.wait(0.2f);
    EXPECT_EQ(ui::selected()->name, reached) << button;
  }
  bot.run("pad b \n until ModalMenu@MiniGameMenu.open == false within 1");
}

// The shelf is checked before each finger goes down, so three fingers must still show nothing. The
// boxes must stay after all four are lifted.
TEST(MiniGameMenu, IsEmptyAtFirstUntilFourFingersShowAll) {
  MinigameBot bot(Device::Touch);
  openMenu(bot);
  for (int finger = 0; finger < 4; ++finger) {
    EXPECT_TRUE(bot.holds("text \"Nothing on the shelf\""));
    bot.holdFinger(Vec2(20, 100 + 50 * finger), finger);
  }
  for (int finger = 0; finger < 4; ++finger) bot.releaseFinger(finger);
  EXPECT_EQ(shownBoxes(bot).size(), 12);
  EXPECT_FALSE(bot.holds("text \"Nothing on the shelf\""));
}

// The run is saved at VorovDate1 before the replay. Afterwards the run in memory must still name
// that scene, and Play must lead there as well.
TEST(MiniGameMenu, AReplayThatIsLeftHalfWayTouchesNeitherTheRunNorItsSave) {
  MinigameBot bot(Device::Keys);
  startARun();
  bot.run("scene VorovDate1");
  game().Save(false, false);
  bot.enterFromMenu("Skeeball");
  bot.readDialog();
  bot.run("app blur \n app focus \n key Escape \n wait 0.5");
  bot.choose(*findObject("ToTitle"));
  bot.wait(0.5f);
  bot.choose(*findObject("TitlePrompt")->descendant("Primary Button"));
  bot.returnToMenu();
  EXPECT_EQ(currentRun::scene(), "VorovDate1");

  bot.run("key Escape \n wait 0.5");
  bot.choose(*findObject("Play"));
  bot.until("scene VorovDate1", 10);
}

// The test never saves by itself, so it depends on the game having done so on the way. After 10
// seconds of play the clock would be well below a minute; seeing :60 proves that the game starts
// afresh.
TEST(MinigameFrame, ARunSavedInMidGameResumesAtTheGamesStart) {
  MinigameBot bot(Device::Mouse);
  startARun();
  bot.enterFromStory("Skeeball", "VorovDate2");
  bot.readDialog();
  bot.run(R"(wait 10
             restart
             scene MainMenu
             until text "Tap or press"
             click 0.5 0.5
             wait 0.5
             click Play
             until scene Skeeball)");
  bot.readDialog();
  bot.until("text :60", 10);
}

}  // namespace
}  // namespace mt
