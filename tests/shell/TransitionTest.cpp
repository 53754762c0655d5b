/*
 * Moves the game from scene to scene through TransitionManager and checks what was loaded, what
 * the run remembers and what was reported. A test starts a swipe and lets it finish, while a
 * subscription notes the name of each loaded scene in order. The checks then compare those names
 * with the run's visits, its resume point and its cast.
 */
#include "engine/services/Analytics.h"
#include "state/Run.h"
#include "state/records/DateInfo.h"
#include "support/RunFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace mt {
namespace {

class Transition : public RunFixture {
 protected:
  TransitionManager& swipe() { return *TransitionManager::Instance(); }
  void goTo(const std::string& scene, bool setGameState = true) {
    // The second argument is true where the swipe itself is to load the scene; with false the
    // cover stays until LoadScene is called.
    swipe().SwipeIn(scene, true, "", 0, setGameState);
    finishSwipe();
  }

  // Declared before the subscription that writes to it, so it exists first and is destroyed last.
  std::vector<std::string> loads;
  Subscription watching =
      scenes::loaded.subscribe([this](const std::string& name) { loads.push_back(name); });
};

TEST_F(Transition, GoesByWayOfBlankAndIgnoresASecondSwipe) {
  swipe().SwipeIn("VorovDate2", true, "ASHORE", 4, true);
  swipe().SwipeIn("Epilogue", true, "START", 0, false);
  // Still too early for a load, though the transition already counts as loading.
  wait(1.3f);
  EXPECT_THAT(loads, IsEmpty());
  EXPECT_TRUE(TransitionManager::IsSceneLoading());
  finishSwipe();
  EXPECT_THAT(loads, ElementsAre("Blank", "VorovDate2"));
  EXPECT_FALSE(TransitionManager::IsSceneLoading());
  EXPECT_EQ(std::tie(game().BlockToLoad, game().CommandIndexToLoad), std::tuple("ASHORE", 4));
  EXPECT_EQ(swipe().previousScene(), "MainMenu");
  // A visit counts when the scene is left, so the title has one and the date just entered has
  // none.
  EXPECT_EQ(currentRun::visits("MainMenu"), 1);
  EXPECT_EQ(currentRun::visits("VorovDate2"), 0);
}

TEST_F(Transition, ACoverWaitsForTheLoadAndTheLastLoadWins) {
  swipe().SwipeIn("Epilogue", false, "", 0, true);
  finishSwipe();
  EXPECT_TRUE(swipe().transitioning());
  // Replaced by the next call while it is still pending, so Epilogue never shows up among the
  // loads.
  swipe().LoadScene("Epilogue", "", 0, true);
  wait(1);
  swipe().LoadScene("NewHouse", "", 0, true);
  finishSwipe();
  EXPECT_THAT(loads, ElementsAre("Blank", "NewHouse"));
  EXPECT_FALSE(swipe().transitioning());
  EXPECT_EQ(currentRun::visits("MainMenu"), 1);
}

TEST_F(Transition, TheRunKeepsItsPlaceThroughTheTitleAndTheCreator) {
  game().StartNewDate("Vorov", 2);
  finishSwipe();
  game().snapshot()->setResumePoint("ASHORE", 4);
  // Neither of these two scenes may overwrite the resume point, which LoadGame then has to bring
  // back with the date.
  goTo("MainMenu");
  goTo("BuildADad");
  game().LoadGame(currentRun::copy());
  finishSwipe();
  EXPECT_EQ(scenes::active(), "VorovDate2");
  EXPECT_EQ(std::tie(game().BlockToLoad, game().CommandIndexToLoad), std::tuple("ASHORE", 4));

  goTo("ShittyLevelSelect");
  EXPECT_EQ(game().snapshot()->currentBlockName, "") << "the hub has no block of the date's";
}

TEST_F(Transition, ASceneThatCannotBeEnteredEndsUncoveredOnTheTitle) {
  // Gives Epilogue a component that does not exist, so it fails while being built and not for want
  // of a file.
  writeScene("Epilogue", "[{NoSuchComponent: {}}]");
  goTo("NewHouse");
  for (const char* scene : {"Atlantis", "../../etc/passwd", "Blank", "Epilogue"}) {
    goTo(scene);
    EXPECT_THAT(takeErrors(), testing::SizeIs(1)) << scene;
    EXPECT_EQ(scenes::active(), "MainMenu");
    EXPECT_FALSE(TransitionManager::IsSceneLoading());
    // The title is showing, but the run still points at the last scene that could be entered.
    EXPECT_EQ(currentRun::scene(), "NewHouse");
  }
}

TEST_F(Transition, LeavingWithoutARestoreForgetsTheCast) {
  currentRun::date() = DateInfo::forScene("IntroPart2");
  // Scene, whether the swipe away from it restores, and how many of the cast are left. The first
  // row names std::tuple, which fixes the type for the rest. MeetRaduvi keeps its one entry even
  // without a restore, while MeetVorov does so only with one.
  for (const auto& [scene, restore, remaining] : {std::tuple{"MeetRaduvi", false, 1u},
                                                  {"MeetVorov", true, 1u},
                                                  {"MeetVorov", false, 0u},
                                                  {"VorovDate2", false, 0u}}) {
    goTo(scene);
    // Puts one character on the stage, so that there is something to keep or forget.
    game().FacialExpressionChangedListener("Rovivu", "smile");
    goTo("MeetZovu", restore);
    EXPECT_EQ(game().snapshot()->StageMap.size(), remaining) << scene;
  }
}

TEST_F(Transition, ReportsTheTutorialUntilThereIsAHubSave) {
  using enum analytics::Milestone;
  nameThePlayer();
  for (const char* scene : {"MeetZovu", "VorovDate2", "ShittyLevelSelect"}) goTo(scene);
  game().SaveImmediate(false);
  // A second visit after the save, which must not add another step to the reports.
  goTo("MeetZovu");
  EXPECT_THAT(analytics::reports(), ElementsAre(analytics::Report{TutorialStep, "MeetZovu", 304},
                                                analytics::Report{TutorialComplete}));
}

}  // namespace
}  // namespace mt
