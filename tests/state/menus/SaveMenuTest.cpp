/*
 * Tests the pause menu and the saving behind it: what it holds still, how it closes, when a save
 * is written and what happens when writing fails. The tests steer the game by scripts of keys,
 * taps and app events, then look at the screen and at the files. failWrites puts a fault into the
 * file layer, which stays until it is switched off, so a test can choose which step meets a full
 * disk.
 */
#include <cerrno>

#include "engine/scene/Scenes.h"
#include "narrative/dialog/MenuBox.h"
#include "state/menus/SaveMenuController.h"
#include "state/records/GlobalSave.h"
#include "support/FrontDoor.h"

namespace mt {
namespace {

class PauseMenu : public FrontDoor {
 protected:
  void pause() { game.run("key Escape\nwait 0.4\nexpect text Resume"); }
  bool paused() { return SaveMenuController::anyOpen(); }
  void failWrites(bool fail) {
    // The hook is asked at each file step: an error number makes the step fail and 0 lets it
    // through.
    files::injectFaults([fail](files::Step, const std::string&) { return fail ? ENOSPC : 0; });
  }
  // Runs even when a test stops early, and before the base class is torn down, so neither that nor
  // the next test meets the fault.
  ~PauseMenu() override { files::injectFaults({}); }
};

TEST_F(PauseMenu, HoldsTheStoryAndNoPressInItTurnsALine) {
  startDate();
  game.run("until text \"good shirt\"\nwait 1");
  // Each round opens and shuts the menu by another mix of keys, pad and touch. The press that
  // shuts it must not reach the story as well, or the line would turn.
  for (const char* round :
       {"key Escape\nwait 0.4\nkey Escape", "pad start\nwait 0.4\npad a",
        "tap MenuButton\nwait 0.4\ntap 0.9 0.2\ntap Resume",
        "key Escape\nwait 0.4\nkey Up\nkey Return\nwait 0.4\nkey Return\nwait 0.4\npad b"}) {
    game.run(round);
    game.wait(0.5f);
    EXPECT_FALSE(paused()) << round;
    EXPECT_TRUE(game.holds("text \"good shirt\"")) << round;
  }
  game.run("key Return\nuntil text Ahoy");
  pause();
  // Game time stands still under the menu: five seconds of waiting leave it unchanged, and the
  // next text appears only after the menu is shut.
  const float stoppedAt = time::now();
  game.wait(5);
  EXPECT_EQ(time::now(), stoppedAt);
  EXPECT_FALSE(game.holds("text \"not a soul lost\""));
  game.run("key Escape\nuntil text \"not a soul lost\" within 3");
}

TEST_F(PauseMenu, EscapeShutsOneThingAtATimeAndTheSelectionComesBack) {
  startDate();
  game.run(
      "read first by key until text \"twenty minutes\"\nkey Return\nuntil text \"kind of milk\"\nwait 1\nkey "
      "Down");
  EXPECT_EQ(selected(), "Option2");
  pause();
  // Escape shuts the options but not the menu below. Every layer gets its own selection back,
  // first OptionsButton, then Option2 in the story.
  game.run("key Down\nkey Down\nkey Return\nwait 0.4\nexpect text \"Text size\"\nkey Escape\nwait 0.4");
  EXPECT_TRUE(paused());
  EXPECT_EQ(selected(), "OptionsButton");
  game.run("key Escape\nwait 0.4");
  EXPECT_EQ(selected(), "Option2");
  EXPECT_TRUE(MenuBox::offersChoice());
}

TEST_F(PauseMenu, InterruptionsSaveOnlyASingleSaveThatIsNoReplay) {
  startDate();
  const auto saves = [&](const char* script) {
    // Starting without saves means that any save found afterwards was written by this very script.
    deleteEverySave();
    game.run(script);
    return !Saves::GetSaves().empty();
  };
  // The scripts follow one another in the same game: focus answers the blur before it and resume
  // the pause. Of these four only regaining focus writes nothing.
  EXPECT_TRUE(saves("app blur"));
  EXPECT_FALSE(saves("app focus"));
  EXPECT_TRUE(saves("app pause"));
  EXPECT_TRUE(saves("app resume"));
  EXPECT_TRUE(saves("click MenuButton\nwait 0.4\nclick Save\nuntil text Saving within 1\nwait 0.4"));
  EXPECT_FALSE(paused());

  *MainGameController::savingMode = MainGameController::SavingMode::MULTIPLE;
  EXPECT_FALSE(saves("app blur\napp focus"));
  *MainGameController::savingMode = MainGameController::SavingMode::SINGLE;
  // Stands for a replay, in which neither an interruption nor leaving for the title may save. Back
  // in the main menu the flag is up again.
  MainGameController::Instance()->autoSaveEverywhere = false;
  EXPECT_FALSE(saves(
      "app blur\napp focus\nkey Escape\nwait 0.4\nclick ToTitle\nwait 0.4\nclick Yes\nuntil scene MainMenu"));
  EXPECT_TRUE(MainGameController::Instance()->autoSaveEverywhere);
}

TEST_F(PauseMenu, LeavingForTheHubDropsTheOlderFilesOnlyOnceTheRunIsWritten) {
  // On a full disk the new save is missing and both old files must survive; otherwise it is there
  // and they are gone. Deleting them before the write would lose everything in the first case.
  for (const bool diskFull : {true, false}) {
    writeRun("FallbackSave", "Old");
    writeRun("RizodazSave", "Old");
    game.allow("space");
    startDate();
    pause();
    press("Back to Rizodaz");
    // Switched on only around the confirming press, so that the write made on leaving is the one
    // that fails.
    failWrites(diskFull);
    press("Yes");
    failWrites(false);
    EXPECT_EQ(saveExists("SingleSave.dad"), !diskFull);
    EXPECT_EQ(saveExists("FallbackSave.dad"), diskFull);
    EXPECT_EQ(saveExists("RizodazSave.dad"), diskFull);
    game.restart();
    Saves::DeleteSingleSaveFile();
  }
}

TEST_F(PauseMenu, TheTwentySecondManualSaveIsRefused) {
  keepManySaves();
  // The last argument is false for 20 saves and true for 5, and the limit counts the first kind.
  // The first Save is number 21 and makes 26 files; the second would be number 22, so the files
  // stay at 26.
  for (int i = 0; i < 25; ++i) writeRun(fmt::format("old{}", i), "Old", i, i >= 20);
  startDate();
  for (int i = 0; i < 2; ++i) {
    pause();
    press("Save");
    EXPECT_EQ(Saves::GetSaves().size(), 26u);
  }
  game.run("expect text \"shelf is full\"\nclick OK\nwait 0.4");
  EXPECT_TRUE(paused());
}

TEST_F(PauseMenu, WritersCanStepBetweenSavePoints) {
  startDate();
  const auto step = [&](const char* button, const char* line) {
    game.run("set DebugEnabler@History.debugDisabler true");
    pause();
    press(button);
    game.run(fmt::format("until scene VorovDate1\nuntil text \"{}\" within 5", line));
  };
  // Reading up to here and then jumping past the minigame leaves two points to step between.
  // Rewind goes to the first and Forward returns to the second.
  game.run("read first until text \"tiki bar is the only\"");
  game.run("scene VorovDate1 AFTER_MINIGAME\nuntil text \"What an engagement\"");
  step("Rewind", "tiki bar is the only");
  step("Forward", "What an engagement");
}

TEST_F(PauseMenu, TheRetryPromptComesBackUntilTheGlobalSaveIsWritten) {
  game.allow("global save could not");
  // Any value but the default 0 would do; it tells a loaded save from a fresh one.
  MainGameController::Instance()->GlobalSave().TimesFinished = 3;
  failWrites(true);
  MainGameController::Instance()->SaveGlobalSave();
  // Retry while writing still fails must bring the prompt back, not drop it.
  game.run("wait 0.5\nexpect text \"failed to save\"\nexpect not overflow\nclick Retry\nwait 1");
  game.run("expect text \"failed to save\"");
  failWrites(false);
  game.run("click Retry\nwait 1\nexpect not text \"failed to save\"\nrestart");
  EXPECT_EQ(MainGameController::Instance()->GlobalSave().TimesFinished, 3);

  const std::string path = Saves::SavePathForName("ver1_global.biz");
  // Kept before the file is torn. The damaged file loads as defaults, with 0 finished, and Retry
  // after the repair must read the 3 again.
  const std::string whole = files::read(path);
  files::replace(path, "torn");
  game.restart();
  EXPECT_EQ(MainGameController::Instance()->GlobalSave().TimesFinished, 0);
  game.run("wait 0.5\nexpect text \"failed to load\"");
  files::replace(path, whole);
  game.run("click Retry\nwait 1\nexpect not text \"failed to load\"");
  EXPECT_EQ(MainGameController::Instance()->GlobalSave().TimesFinished, 3);
}

}  // namespace
}  // namespace mt
