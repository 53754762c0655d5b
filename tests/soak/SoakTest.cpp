/*
 * Plays the game at random and fails a test when a run reports a fault. The play functions go
 * through soak(), which builds a Soak from a seed mixed with the title, runs the function inside
 * attempt() and reports what comes back. Scenes and minigames are split into shares by EveryScene,
 * while WholeGame plays the story for longer. Most runs end by going back to the title screen, so
 * a place without a way out counts as a fault too. The last test plays the scenes in laps and
 * compares objects and memory.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "minigames/frame/MiniGameMenuController.h"
#include "soak/Soak.h"
#include "state/MainGameController.h"
#include "state/records/GlobalSave.h"

namespace mt {
namespace {

// A variable that is set but holds no number gives 0, not the usual value, because atoi does.
int setting(const char* name, int usual) { return std::getenv(name) ? std::atoi(std::getenv(name)) : usual; }

// See tests/soak/run.
const int seed = setting("SOAK_SEED", 1);
const int length = setting("SOAK_LENGTH", 1);

constexpr int shares = 4;  // so that ctest can spread the scenes over the cores

struct Scene {
  std::string name, folder;
  // Compares the name first and then the folder; the sort in everyScene() needs it.
  auto operator<=>(const Scene&) const = default;
};

std::vector<Scene> everyScene() {
  std::vector<Scene> scenes;
  for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCE_CONTENT_DIR "/scenes")) {
    if (file.is_regular_file() && file.path().stem() != "Blank")
      scenes.push_back({file.path().stem(), file.path().parent_path().filename()});
  }
  // A directory is walked in no fixed order. Without the sort, two processes could number the
  // scenes differently, and a scene could be played in two shares or in none.
  std::ranges::sort(scenes);
  return scenes;
}

// Each title has a seed of its own, so SOAK_ONLY=TITLE plays it just as the whole run did.
void soak(const std::string& title, const std::function<void(Soak&)>& play) {
  // A title that is not wanted is skipped without a word, and its test passes.
  if (const char* only = std::getenv("SOAK_ONLY"); only && title != only) return;
  // With seed 1 the title "ab" gives 1 * 31 + 97 = 128, then 128 * 31 + 98 = 4066. Long titles
  // overflow, which for an unsigned number just wraps round.
  std::uint32_t mixed = seed;
  for (const char letter : title) mixed = mixed * 31 + letter;
  fmt::print("{}: ", title);
  // The line has no end yet, so without this a crash during play could swallow the title.
  std::fflush(stdout);
  Soak soak(mixed);
  const std::string fault = soak.attempt([&] { play(soak); });
  fmt::print("played {:.0f} s\n", soak.played());
  // This does not throw or return from the test, so the other scenes of the share are still played
  // after a fault.
  if (!fault.empty())
    ADD_FAILURE() << fmt::format("SOAK_SEED={} SOAK_LENGTH={} SOAK_ONLY={}\n{}", seed, length, title, fault);
}

// The clock and the condition are looked at only between spells, so the last spell may run over.
// The time played counts across restarts, so a restart within a spell does not win more time.
void playWhile(Soak& soak, float seconds, const std::function<bool()>& wanted) {
  for (const float end = soak.played() + seconds; soak.played() < end && wanted();)
    Soak::inMinigame() ? soak.playMinigame() : soak.fidget();
}

// The watchdog. Some runs are broken off first, and then what they saved must play.
void findWayHome(Soak& soak) {
  if (soak.dice.oneIn(3)) {
    soak.restart();
    soak.player().goToTitle();
    soak.player().playOn();
  }
  // The die is cast only in longer runs and outside minigames. The casts after it therefore depend
  // on the length, and a fault needs the same SOAK_LENGTH to come back.
  if (length > 1 && !Soak::inMinigame() && soak.dice.oneIn(2)) soak.player().playOn();
  soak.player().goToTitle();
}

void enterFromMenu(Soak& soak, const std::string& minigame) {
  if (soak.dice.oneIn(2)) soak.skipOpening();
  soak.game.run("scene MainMenu");
  for (const auto& box : findFirst<MiniGameMenuController>(Search::IncludeInactive)->MinigameBoxes) {
    // The date that unlocks the minigame goes into the global save before replay() looks for it in
    // the menu.
    if (box.Scene == minigame) MainGameController::Instance()->GlobalSave().AddMiniGameDate(box.DateToUnlock);
  }
  soak.player().replay(minigame);
}

// Each as "SCENE BLOCK". A minigame that no date swipes to is started at its START, as a chat does.
std::vector<std::string> storyEntries(const std::string& minigame) {
  std::vector<std::string> entries;
  for (const auto& [date, folder] : everyScene()) {
    if (folder != "dates") continue;
    std::string block;
    for (const std::string& line :
         split(files::read(SOURCE_CONTENT_DIR "/stories/dates/" + date + ".story"), "\n")) {
      // Cuts at the first space, so "== START" gives START and "=== SAVE" gives SAVE.
      if (line.starts_with("==")) block = line.substr(line.find(' ') + 1);
      // The space after the name keeps a minigame from matching another whose name merely begins
      // the same way. A date that swipes there from two places gives two entries.
      if (line.starts_with("TransitionSwipeIn " + minigame + " ")) entries.push_back(date + " " + block);
    }
  }
  return entries.empty() ? std::vector{minigame + " START"} : entries;
}

void soakScene(const Scene& scene) {
  soak(scene.name, [&](Soak& soak) {
    soak.skipOpening();
    soak.game.run("scene " + scene.name);
    // Ends early as soon as the input has led to another scene.
    playWhile(soak, 5.0f * length, [&] { return scenes::active() == scene.name; });
    if (scene.folder != "developer") findWayHome(soak);
  });
}

// These wait for ever for a job to be done, or go on until they are left. Any other minigame must come to an
// end however badly it is played.
const std::set<std::string> untimed{"Radio", "Whittling", "Game2", "Game3"};

void playMinigame(Soak& soak) {
  constexpr float longestGame = 900;  // seconds
  const std::string minigame = scenes::active();
  bool left = false, playedAgain = false;
  // Loading the same scene again means another round, and loading any other means that the
  // minigame was left. Once raised, a flag stays up.
  const Subscription loads = scenes::loaded.subscribe(
      [&](const std::string& scene) { (scene == minigame ? playedAgain : left) = true; });
  if (!soak.dice.oneIn(3)) soak.playWell(soak.dice.between(0, 30.0f * length));
  const bool toTheEnd = length > 1 && !untimed.contains(minigame) && soak.dice.oneIn(2);
  playWhile(soak, toTheEnd ? longestGame : 15.0f * length, [&] { return !left; });
  // Each time again is chosen, a round has come to its end.
  if (toTheEnd && !left && !playedAgain) throw Error("the game does not end");
  findWayHome(soak);
}

void soakMinigame(const std::string& minigame) {
  soak(minigame + "/menu", [&](Soak& soak) {
    enterFromMenu(soak, minigame);
    playMinigame(soak);
  });
  for (const std::string& entry : storyEntries(minigame)) {
    // Only the scene's name goes into the title, so entries from one date share a title and a
    // seed, and SOAK_ONLY plays them all.
    soak(minigame + "/" + split(entry, " ").front(), [&](Soak& soak) {
      soak.skipOpening();
      soak.game.run("scene " + entry);
      soak.player().playUntil(Soak::inMinigame);
      playMinigame(soak);
    });
  }
}

class EveryScene : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Share, EveryScene, testing::Range(0, shares));

TEST_P(EveryScene, SurvivesRandomInputAndHasAWayOut) {
  const std::vector<Scene> scenes = everyScene();
  // Share 1 takes scenes 1, 5, 9 and so on; together the four shares take each scene once.
  for (std::size_t i = GetParam(); i < scenes.size(); i += shares)
    scenes[i].folder == "minigames" ? soakMinigame(scenes[i].name) : soakScene(scenes[i]);
}

// Mostly gets on with the story, and misbehaves in between.
void liveThrough(Soak& soak, float seconds) {
  constexpr float minigamePatience = 120;  // seconds
  while (soak.played() < seconds) {
    if (Soak::inMinigame()) {
      // A minigame gets two minutes to end or be left by chance before the player gives up on it.
      playWhile(soak, minigamePatience, Soak::inMinigame);
      if (Soak::inMinigame()) soak.player().giveUp();
    } else if (soak.dice.oneIn(3)) {
      soak.player().playOn();
    } else {
      soak.player().playFor(soak.dice.between(0, 15));
      soak.fidget();
    }
    if (soak.dice.oneIn(20)) soak.restart();
  }
  soak.player().goToTitle();
}

TEST(WholeGame, FromAnEmptyFolder) {
  soak("new", [](Soak& soak) { liveThrough(soak, 240.0f * length); });
}

TEST(WholeGame, FromASaveInTheHub) {
  soak("continued", [](Soak& soak) {
    soak.skipOpening();
    soak.restart();
    liveThrough(soak, 240.0f * length);
  });
}

TEST(SceneChanges, LeaveNothingBehind) {
#ifdef __SANITIZE_ADDRESS__
  // mallinfo2 counts what glibc's own malloc has handed out, so it would tell nothing here.
  GTEST_SKIP() << "the sanitizer has a heap of its own";
#endif
  constexpr long slack = 32 * 1024;  // bytes a lap
  soak("laps", [&](Soak& soak) {
    const auto lap = [&] {
      for (const auto& [name, folder] : everyScene()) {
        if (folder == "developer" || (length == 1 && (folder == "dates" || folder == "opening"))) continue;
        // Every scene starts from the same dice in every lap. Otherwise a difference between laps
        // could come from different play and not from something left behind.
        soak.dice = Dice(seed);
        soak.game.run("scene " + name);
        SensiblePlayer(soak.game, soak.dice, "mouse").playFor(1);
      }
      // Both counts are taken in the same quiet scene, and the log is dropped first because it
      // grows with play.
      soak.game.run("scene MainMenu\nwait 10");
      soak.game.forgetLog();
      // The bytes in use on the heap, plus the large blocks that malloc maps on their own.
      return std::pair(allObjects(Search::IncludeInactive).size(),
                       long(mallinfo2().uordblks + mallinfo2().hblkhd));
    };
    soak.skipOpening();
    lap();  // fills the caches
    const auto [objects, bytes] = lap();
    const auto [objectsLater, bytesLater] = lap();
    // Objects must match exactly, while the heap may grow by less than the slack.
    EXPECT_EQ(objectsLater, objects);
    EXPECT_LT(bytesLater - bytes, slack);
  });
}

}  // namespace
}  // namespace mt
