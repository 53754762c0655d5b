/*
 * Checks what reaches the save folder and what can be read back from it. With single saves a run
 * lives in up to three files, tried in the order SingleSave, FallbackSave, RizodazSave, and many
 * tests compare which player's name each of them holds. The fixture makes such files with
 * saveAs(), or puts raw bytes in their place with put(). Faults are injected into the steps of
 * writing to see what a failed save leaves behind. Other tests cover the rotating saves, the
 * global save, the portrait and files of the wrong kind.
 */
#include <sys/wait.h>

#include "engine/render/Texture.h"
#include "fuzz/ReadSave.h"
#include "narrative/StoryFlowchart.h"
#include "state/Utils.h"
#include "state/records/GameState.h"
#include "state/saving/LoadGameList.h"
#include "state/saving/StandaloneSaveHelper.h"
#include "support/RunFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace mt {
namespace {

using Saves = StandaloneSaveHelper;
constexpr const char* globalFile = "ver1_global.biz";

class SaveFiles : public RunFixture {
 protected:
  // put() writes straight into the folder, so it must exist before the first save.
  SaveFiles() { files::makeFolders(Utils::SAVE_ROOT_PATH()); }

  bool saveAs(const std::string& player, const std::string& scene = "Cookout") {
    nameThePlayer(player);
    // The scene matters: a save in the hub also writes RizodazSave.
    run().currentScene = scene;
    return game().SaveImmediate(false);
  }
  std::string playerIn(const std::string& file) {
    const auto saved = Saves::Load(Saves::SavePathForName(file));
    // A file that is missing and one that cannot be read both give "nobody".
    return saved ? saved->playerName : "nobody";
  }
  void put(const std::string& file, std::string_view bytes) {
    std::ofstream(Saves::SavePathForName(file)) << bytes;
  }
  std::vector<std::string> listing() { return files::list(Utils::SAVE_ROOT_PATH()); }
};

TEST_F(SaveFiles, ARunComesBackWholeWithItsSharedObjects) {
  nameThePlayer();
  playDate("Vorov", 1, 25)->rank = "A";
  game().StartNewDate("Vorov", 2);
  game().FacialExpressionChangedListener("Vorov", "smile");
  game().FacialExpressionChangedListener("Vorov", "laugh");
  game().Save(true, false);

  const auto saved = Saves::GetSingleSave();
  ASSERT_TRUE(saved);
  EXPECT_EQ(toValue(*saved).json(), toValue(run()).json());
  // Compares pointers, not points. The two places shared one object before saving and must do so
  // again, or a later change would reach only one of them.
  EXPECT_EQ(saved->TotalDatePointsDivided["Vorov"][1],
            saved->dateHistory.DadDateMap["Vorov"][0]->DateScores["Vorov"]);
  auto& snapshot = saved->currentDadDate->brackleState;
  // The second expression replaced the first, so there is one entry for the actor on stage and one
  // for the expression.
  EXPECT_THAT(snapshot.ActorList, ElementsAre(snapshot.StageMap["Vorov"], snapshot.currentExpression));
}

TEST_F(SaveFiles, ADelayedSaveHoldsTheNextFramesRun) {
  nameThePlayer();
  game().Save(false, true);
  EXPECT_THAT(listing(), IsEmpty());
  // The run is changed after the call but before the write, and the file must hold the change.
  run().playerName = "Later";
  wait(0.2f);
  EXPECT_EQ(playerIn("SingleSave.dad"), "Later");
}

TEST_F(SaveFiles, ASaveCarriesAPictureOfTheScene) {
  // With nothing but a coloured background, every pixel of the picture is known.
  scenes::loadText("[{name: Eye, Camera: {background: gold}}]");
  nameThePlayer();
  game().Save(false, false);
  EXPECT_EQ(Saves::GetSingleSave()->thumbnailTexture()->read(), Bitmap(177, 100, Pixel::from(colors::gold)));
}

TEST_F(SaveFiles, AnUnstartedRunNeverOverwritesTheRealOne) {
  saveAs("Pat");
  game().StartNewGame();
  // Both ways of saving are tried on the new run, and neither may touch Pat's file.
  game().Save(false, false);
  EXPECT_FALSE(game().SaveImmediate(false));
  restart();
  game().LoadInitialSave();
  EXPECT_EQ(run().playerName, "Pat");
}

TEST_F(SaveFiles, ASavePointBetweenDatesStillSaves) {
  std::ofstream(folder / "content/stories/NewHouse.story")
      << "== START\nstop\n\n=== SAVE\nGameSavePoint\nstop\n";
  writeScene("NewHouse", "- use: story/Scene");
  nameThePlayer();
  TransitionManager::Instance()->SwipeIn("NewHouse", true, "START", 0, true);
  finishSwipe();
  // The save point must not count on a current date, so the one that the swipe may have left is
  // taken away.
  run().currentDadDate = nullptr;
  ASSERT_TRUE(game().Flowchart()->ExecuteBlock("SAVE"));
  wait(0.2f);
  EXPECT_EQ(playerIn("SingleSave.dad"), "Pat");
}

// A file that exists but cannot be used counts as corrupt and as missing too. The flags are three
// for corrupt, then three for missing, each in the order of the chain. "omg" thus marks the first
// file as both, the second as missing and the third as neither. The search ends at the first good
// file, so "gdd" raises no flag for the damaged ones behind it.
TEST_F(SaveFiles, TheChainTakesTheFirstReadableFile) {
  // One letter a file: good, damaged, missing, or another kind of record.
  const std::tuple<std::string, std::string, Saves::Chain> cases[] = {
      {"gdd", "SingleSave", {}},
      {"dgd", "FallbackSave", {.singleSaveCorrupt = true, .singleSaveMissing = true}},
      {"mgg", "FallbackSave", {.singleSaveMissing = true}},
      {"omg", "RizodazSave", {true, false, false, true, true, false}},
      {"ddd", "nobody", {true, true, true, true, true, true}},
      {"mmm", "nobody", {false, false, false, true, true, true}}};
  const std::string names[] = {"SingleSave", "FallbackSave", "RizodazSave"};
  for (const auto& [states, winner, flags] : cases) {
    // The last row follows one with three damaged files and relies on all of them being gone.
    Saves::DeleteSingleSaveFile();
    for (int i = 0; i < 3; ++i) {
      const std::string good = nrbf::serialize(GameState(names[i], "", {}));
      if (states[i] == 'g') put(names[i] + ".dad", good);
      // Half of a good file begins correctly and breaks off, as after an interrupted write.
      if (states[i] == 'd') put(names[i] + ".dad", good.substr(0, good.size() / 2));
      if (states[i] == 'o') put(names[i] + ".dad", nrbf::serialize(GlobalSave{}));
    }
    const auto found = Saves::GetSingleSave();
    EXPECT_EQ(found ? found->playerName : "nobody", winner) << states;
    EXPECT_EQ(Saves::lastChain(), flags) << states;
    // Each corrupt file is reported twice, and a file that is merely missing not at all.
    EXPECT_THAT(takeErrors(),
                SizeIs(2 * (flags.singleSaveCorrupt + flags.fallbackSaveCorrupt + flags.rizodazSaveCorrupt)));
  }
}

// The fallback is a copy of the SingleSave about to be replaced. At 290 s it is too early; at 301
// s, saving C copies B. D comes 290 s after that and changes nothing. E is due again at 602 s, but
// the file to copy is damaged, so B stays. RizodazSave keeps A, the only save made in the hub.
TEST_F(SaveFiles, TheFallbackIsRenewedEveryFiveMinutesAndNeverFromADamagedSave) {
  saveAs("A", Utils::hubScene);
  wait(290);
  saveAs("B");
  EXPECT_THAT(listing(), ElementsAre("RizodazSave.dad", "SingleSave.dad"));
  wait(11);
  saveAs("C");
  wait(290);
  saveAs("D");
  EXPECT_EQ(playerIn("FallbackSave.dad"), "B");

  wait(11);
  put("SingleSave.dad", "scribbles");
  EXPECT_TRUE(saveAs("E"));
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("not copied")));
  EXPECT_EQ(playerIn("SingleSave.dad") + playerIn("FallbackSave.dad") + playerIn("RizodazSave.dad"), "EBA");
}

TEST_F(SaveFiles, AFailureAtAnyStepLeavesTheOldRunOrTheNew) {
  // Each round lets one step fail, either by dying on the spot or by reporting a full disk, and
  // goes on to the next step until the save gets through untouched.
  for (const bool dies : {false, true}) {
    for (int failing = 0;; ++failing) {
      // Every round starts from the same old files, and waits until the fallback is due, so that
      // the new save writes all three files.
      restart();
      Saves::DeleteSingleSaveFile();
      saveAs("Old", Utils::hubScene);
      while (time::realNow() <= Saves::fallbackTimeRequirement) application->frame(1);

      constexpr int died = 3, untouched = 4, claimedSuccess = 5, admittedFailure = 6;
      // The save runs in a child process, so that it can die halfway and the parent can look at
      // what is left on disk. The injected fault goes with the child.
      if (fork() == 0) {
        int step = 0;
        files::injectFaults([&](files::Step, const std::string&) {
          if (step++ != failing) return 0;
          // _exit runs no destructors and flushes nothing, so it is as abrupt as a loss of power.
          // The comma only gives both branches the same type.
          return dies ? (_exit(died), 0) : ENOSPC;
        });
        const bool saved = saveAs("New", Utils::hubScene);
        // The steps are counted from 0. If no more than `failing` were taken, the fault was never
        // reached: with 15 steps that first happens when `failing` is 15.
        _exit(step <= failing ? untouched : saved ? claimedSuccess : admittedFailure);
      }
      int status = 0;
      ::wait(&status);
      // A child killed by a signal has no exit code, and that ends the test.
      ASSERT_TRUE(WIFEXITED(status));
      const int outcome = WEXITSTATUS(status);

      SCOPED_TRACE(fmt::format("step {}, outcome {}", failing, outcome));
      EXPECT_THAT(playerIn("RizodazSave.dad"), testing::AnyOf("Old", "New"));
      // The fallback is copied from the old SingleSave, so it can be absent or old, but never new
      // or half written.
      EXPECT_THAT(playerIn("FallbackSave.dad"), testing::AnyOf("nobody", "Old"));
      if (outcome == died || outcome == admittedFailure) {
        EXPECT_THAT(playerIn("SingleSave.dad"), testing::AnyOf("Old", "New"));
      } else {
        // A save that claims success must have its main file in place, even if the fault struck
        // one of the others.
        EXPECT_EQ(playerIn("SingleSave.dad"), "New");
      }
      if (outcome != untouched) continue;
      EXPECT_EQ(failing, 3 * 5) << "three files, five steps each";
      break;
    }
  }
}

// There are seven automatic slots. The eight saves fill 0 to 6 and then slot 0 again, so slot 0 is
// the newest of them and slot 1, from minute 1, the oldest. The save made by hand is newer still
// and has its own file, which makes eight.
TEST_F(SaveFiles, ManySavesRotateAndAreListedNewestFirst) {
  *MainGameController::savingMode = MainGameController::SavingMode::MULTIPLE;
  nameThePlayer("Big Däd-3!/..");
  for (int minute = 0; minute < 8; ++minute) {
    run().lastPlayed = DateTime::of(2019, 3, 5, 9, minute);
    game().SaveImmediate(true);
  }
  run().lastPlayed = DateTime::of(2019, 3, 5, 14, 22, 9);
  game().SaveImmediate(false);

  const auto listed = [] {
    std::vector<std::string> names;
    for (const auto& saved : *LoadGameList::saveFilesList) names.push_back(saved->lastSaveFileName);
    return names;
  };
  const auto kept = listed();
  ASSERT_THAT(kept, SizeIs(8));
  // Spaces and signs are dropped from the player's name, slash and dots included, while the ä
  // stays.
  EXPECT_EQ(kept[0], "ver1_19-03-05-14-22-09BigDäd3.dad");
  EXPECT_EQ(kept[1], "ver1_Auto_Save_0.dad");
  EXPECT_EQ(kept[7], "ver1_Auto_Save_1.dad");

  put("broken.dad", "");
  put("notes.txt", "");
  // The empty .dad file is left out with one error, and the text file is passed over in silence.
  LoadGameList::ReloadSaves();
  EXPECT_EQ(listed(), kept);
  EXPECT_THAT(takeErrors(), SizeIs(1));
}

TEST_F(SaveFiles, DeletingStaysInsideTheSaveFolder) {
  const std::string outside = folder / "data/diary.txt";
  std::ofstream(outside) << "private";
  put("a.dad", "");
  put("b.dad", "");
  // The same file outside, named by its full path, by a relative one, and by a path that begins in
  // the save folder and climbs out of it.
  for (const std::string& name :
       {outside, std::string("../diary.txt"), Saves::SavePathForName("../diary.txt")}) {
    Saves::DeleteFile(name);
  }
  EXPECT_THAT(takeErrors(), SizeIs(3));
  // The first three names remove nothing. A save can be deleted by its bare name, as here, or by
  // its full path, as below.
  for (const char* name : {"", "..", "absent.dad", "a.dad"}) Saves::DeleteFile(name);
  Saves::DeleteFile(Saves::SavePathForName("b.dad"));
  EXPECT_TRUE(files::exists(outside));
  EXPECT_THAT(listing(), IsEmpty());
}

TEST_F(SaveFiles, AnUnreadableGlobalSaveIsReportedOnceAndKept) {
  std::vector<bool> prompts;
  const auto prompting =
      MainGameController::globalSaveFailed.subscribe([&](bool load) { prompts.push_back(load); });
  put(globalFile, "scribbles");
  game().GlobalSave().AddMiniGameDate("VudivRunning");
  wait(1);
  game().SaveGlobalSave();
  wait(1);
  // True stands for a failed load. The second save must not ask again.
  EXPECT_THAT(prompts, ElementsAre(true));
  EXPECT_THAT(takeErrors(), SizeIs(1));
  // The old bytes are set aside under a new name before the file is written afresh, so they are
  // not lost.
  EXPECT_EQ(files::read(Saves::SavePathForName("ver1_global.biz.unreadable")), "scribbles");
  EXPECT_THAT(Saves::GetGlobalSave(globalFile).MiniGamesUnlocked, ElementsAre("VudivRunning"));
}

TEST_F(SaveFiles, AnUnwritableGlobalSaveCanBeRetried) {
  std::vector<bool> prompts;
  const auto prompting =
      MainGameController::globalSaveFailed.subscribe([&](bool load) { prompts.push_back(load); });
  files::injectFaults([](files::Step, const std::string&) { return ENOSPC; });
  playDate("Voz", 1);
  wait(1);
  // False stands for a failed write.
  EXPECT_THAT(prompts, ElementsAre(false));
  EXPECT_THAT(takeErrors(), testing::Each(HasSubstr("No space")));

  // An empty function lifts the faults. The count is still in memory, so saving again is enough,
  // and the restart makes sure that it is read from disk.
  files::injectFaults({});
  game().SaveGlobalSave();
  restart();
  EXPECT_EQ(game().GetDateCount("Voz"), 1);
}

TEST_F(SaveFiles, APortraitIsCheckedBeforeUse) {
  // Four bytes are one pixel, with the alpha first.
  run().ririrodBytes = {255, 10, 20, 30};
  // Two by two would need 16 bytes, and 0 and -1 make no picture. For 1 << 30 the length in bytes
  // is 2 to the 62nd, which is 0 when cut to 32 bits, so the check must not be done in those.
  for (const int size : {2, 0, -1, 1 << 30}) {
    run().ririrodSize = size;
    EXPECT_FALSE(run().ririrodTexture()) << size;
  }
  EXPECT_THAT(takeErrors(), SizeIs(4));
  run().ririrodSize = 1;
  ASSERT_TRUE(run().ririrodTexture());
  EXPECT_TRUE(run().isPngRirirod);
  // The alpha has moved to the end, and the clone can still read the picture after the bytes have
  // been taken over as a PNG.
  EXPECT_EQ(run().clone()->ririrodTexture()->read(), Bitmap(1, 1, {10, 20, 30, 255}));

  run().ririrodBytes = {1, 2, 3};
  EXPECT_FALSE(run().clone()->ririrodTexture());
  EXPECT_THAT(takeErrors(), SizeIs(1));
}

TEST_F(SaveFiles, TheFuzzersCorpusIsHarmless) {
  const std::string corpus = SOURCE_CONTENT_DIR "/../tests/fuzz/corpus/";
  for (const std::string& name : files::list(corpus)) {
    // Each file is read as both kinds of record, so each reader also meets files meant for the
    // other. It may refuse them, but not throw.
    EXPECT_NO_THROW(readsAs<GameState>(files::read(corpus + name))) << name;
    EXPECT_NO_THROW(readsAs<GlobalSave>(files::read(corpus + name))) << name;
  }
  // It grew from these two saves, which later versions must go on reading.
  EXPECT_TRUE(readsAs<GameState>(files::read(corpus + "run")));
  EXPECT_TRUE(readsAs<GlobalSave>(files::read(corpus + "global")));
}

}  // namespace
}  // namespace mt
