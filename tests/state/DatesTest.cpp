/*
 * Checks how a date is scored and graded, how it is filed in the run's history, and which scene
 * follows it. The first tests work on a DateInfo or on the grading alone. The others use the
 * fixture's run: playDate() plays and files a date, routeAfter() picks the next scene from that
 * date and the run, and FinishedDateAndScoreScreen() starts the swipe there, which finishSwipe()
 * must complete before the active scene is read. Where a test restarts, the values after it come
 * from disk.
 */
#include "engine/services/Analytics.h"
#include "state/DateRouting.h"
#include "state/Grading.h"
#include "state/records/GameState.h"
#include "state/records/GlobalSave.h"
#include "support/ChosenDad.h"
#include "support/RunFixture.h"

using testing::ElementsAre;

namespace mt {
namespace {

using Dates = RunFixture;

TEST(DateInfo, CountsEachKindOfAnswer) {
  DateInfo date;
  date.SetMinMaxPoints("Vorov", -40, 50);
  for (const auto& [type, points] :
       {std::pair{"Dad", 11}, {"Zidod", 7}, {"Bad", 1}, {"Baddy", 2}, {"Nad", 9}, {"dad", 9}}) {
    date.AddPoints("Vorov", type, points);
  }
  const DatePoints& tally = *date.DateScores["Vorov"];
  // Bad is taken from Dad, 11 - 1 = 10, and Baddy from Zidod, 7 - 2 = 5. Nad is counted but earns
  // nothing, and "dad" in small letters is not counted at all.
  EXPECT_EQ(tally, (DatePoints{"Vorov", 1, 1, 1, 1, 1, 10, 5, -40, 50}));
  // The total of 15 lies 55 above the minimum of -40, in a range of 90.
  EXPECT_FLOAT_EQ(tally.GetDateTotalPercent(), 55.0f / 90);
}

TEST(DateInfo, IsGuessedFromAScenesName) {
  // A name without a number at its end is date 1. A name that yields no dad still gives a
  // DateInfo, with an empty DadName: DateNight has the word Date but nothing in front of it.
  for (const auto& [scene, dad, number] : {std::tuple{"IntroPart2", "Intro", 2},
                                           {"ZovuDate3", "Zovu", 3},
                                           {"RovivuCrying", "", 1},
                                           {"DateNight", "", 1},
                                           {"Intro", "Intro", 1},
                                           {"VozDate", "Voz", 1}}) {
    const auto date = DateInfo::forScene(scene);
    EXPECT_EQ(date->DadName, dad) << scene;
    EXPECT_EQ(date->dateNumber, number) << scene;
  }
}

TEST(Grading, RoundsHalvesToEvenAndClamps) {
  const auto letters = [](int min, int max, int from, int to) {
    std::string all;
    for (int total = from; total <= to; ++total) {
      all += rankLetters[rankOf({.totalDad = total, .totalMin = min, .totalMax = max})];
    }
    return all;
  };
  // The range of 8 is laid over four steps from D to S. A total of 1 is half a step and goes down
  // to 0, a D; 3 is one and a half and goes up to 2, a B; 5 is two and a half and goes down to 2,
  // also a B. Totals outside the range get the letter at its end.
  EXPECT_EQ(letters(0, 8, -2, 10), "DDDDCBBBASSSS");
  // A range of nothing must not break the division: a total at the limit is a D, and one above it
  // an S.
  EXPECT_EQ(letters(3, 3, 2, 4), "DDS");
}

TEST_F(Dates, AReplayedDateCountsOnce) {
  playDate("Vorov", 1, 30);
  const auto second = playDate("Vorov", 2, 7);
  const auto replay = playDate("Vorov", 1, 3);

  // The replay's 3 points take the place of the first 30, so the total is 7 + 3 and the maximum
  // counts two dates, not three.
  EXPECT_EQ(run().TotalDatePoints["Vorov"],
            (DatePoints{.DadName = "Vorov", .dadPoints = 2, .totalDad = 10, .totalMax = 80}));
  EXPECT_EQ(second->DateScores["Vorov"]->totalDad, 7);
  // The replay goes to the end of the list, and the date it replaces is gone.
  EXPECT_THAT(*run().dateHistory.DateList("Vorov"), ElementsAre(second, replay));
  EXPECT_EQ(run().GetPercentagePoints("Vorov"), 12);  // 12.5
  EXPECT_FALSE(run().currentDadDate);

  restart();
  // Three plays of two different dates count as 2, also once they have been read back.
  EXPECT_EQ(game().GetDateCount("Vorov"), 2);
  EXPECT_EQ(game().GetDateCount("Voz"), 0);
}

TEST_F(Dates, RevoviIsFiledByTheNightHeRemembers) {
  run().SetBrackleVar("IFuckedRevovi", 2);
  playDate("Revovi", 1);
  // The answer follows the variable at the time of asking: the same history says 2 here and 1
  // below, though only one date was played.
  EXPECT_EQ(run().dateHistory.CalculateDatesForDad("Revovi"), 2);
  run().SetBrackleVar("IFuckedRevovi", 1);
  EXPECT_EQ(run().dateHistory.CalculateDatesForDad("Revovi"), 1);

  *MainGameController::savingMode = MainGameController::SavingMode::MULTIPLE;
  // In this mode a new history has a key for each of these dads before any date is filed, in this
  // order.
  EXPECT_THAT(DateHistory().DadDateMap.keys(),
              ElementsAre("Vorov", "Vudiv", "Zazeve", "Zovu", "Raduvi", "Voz", "Revovi"));
}

TEST_F(Dates, ADateWithoutADadIsNotFiledAndLeadsToTheHub) {
  const auto date = playDate("Cult", 3);
  EXPECT_THAT(warnings,
              testing::Contains(testing::HasSubstr("CultDate3 is no date with a dad, and is not filed")));
  EXPECT_TRUE(run().TotalDatePoints.empty());
  game().FinishedDateAndScoreScreen(*date);
  finishSwipe();
  EXPECT_EQ(scenes::active(), "ShittyLevelSelect");
  EXPECT_EQ(game().BlockToLoad, "");
}

TEST_F(Dates, RoutingTable) {
  // One row of the table: what the run holds, and where the last date of the list must lead.
  struct Case {
    std::vector<std::pair<const char*, int>> played;  // how many dates with each dad; the last is the latest
    std::vector<const char*> visited;
    Route expected;
  };
  const char *accepted = "RovivuAccepted", *crying = "RovivuCrying", *walk = "WalkDuzoHome",
             *hub = "ShittyLevelSelect";
  // RovivuAccepted comes first while it is unseen. After that a second date with Raduvi leads to
  // the walk even if it was seen before, while other dads lead there only once and then to the
  // hub. A third date leads to the epilogue only when it is the latest: Zovu's third, followed by
  // Voz's first, does not.
  const Case cases[] = {
      {{{"Voz", 1}}, {}, {accepted}},
      {{{"Raduvi", 2}}, {}, {accepted}},
      {{{"Raduvi", 2}}, {accepted}, {walk, 2}},
      {{{"Raduvi", 2}}, {accepted, crying, walk}, {walk}},
      {{{"Zovu", 2}, {"Voz", 2}}, {accepted}, {crying}},
      {{{"Zovu", 2}, {"Voz", 2}}, {accepted, crying}, {walk, 0}},
      {{{"Zovu", 3}, {"Revovi", 2}, {"Voz", 1}}, {accepted}, {walk, 0}},
      {{{"Zovu", 2}, {"Voz", 2}}, {accepted, crying, walk}, {hub}},
      {{{"Zovu", 1}, {"Voz", 2}}, {accepted, crying}, {hub}},
      {{{"Raduvi", 1}}, {accepted}, {hub}},
      {{{"Voz", 3}}, {}, {"Epilogue"}},
  };
  for (const Case& row : cases) {
    // Each row counts on a run without the dates and visits of the row before.
    nameThePlayer();
    std::shared_ptr<DateInfo> last;
    for (const auto& [dad, count] : row.played) {
      // Files the dates directly, without playing them. The last one made is kept, since the route
      // depends on it as well as on the run.
      for (int n = 1; n <= count; ++n)
        run().dateHistory.EndDate(last = DateInfo::make(dad, n, std::to_string(n)));
    }
    for (const char* scene : row.visited) run().SetSceneVisited(scene, 1);
    // The row is a reference into the array, so subtracting the array gives its index for the
    // message.
    EXPECT_EQ(routeAfter(*last, run()), row.expected) << "row " << &row - cases;
  }
}

TEST_F(Dates, TheHiddenEndingNeedsEveryCondition) {
  const auto ending = [&](const char* lastDad, int stayed, int revoviDates, Ririrod dad) {
    nameThePlayer();
    run().ririrod = dad;
    run().SetBrackleVar("IFuckedRevovi", stayed);
    for (int n = 1; n <= revoviDates; ++n) playDate("Revovi", n);
    return routeAfter(*playDate(lastDad, 3), run()).scene;
  };
  // The first call meets every condition, and each of the three after it breaks just one. A test
  // that broke two at once would not show that both are looked at.
  EXPECT_EQ(ending("Raduvi", 2, 2, chosenDad()), "CultEnding");
  EXPECT_EQ(ending("Vorov", 2, 2, chosenDad()), "Epilogue");
  EXPECT_EQ(ending("Raduvi", 1, 2, chosenDad()), "Epilogue");
  EXPECT_EQ(ending("Raduvi", 2, 1, chosenDad()), "Epilogue");

  // Five copies of the right dad, each with one thing wrong: a name, the clothes, the key of one
  // part, or a part too few.
  std::vector<Ririrod> others(5, chosenDad());
  others[0].firstName = "Pat";
  others[1].lastName = "gorrick";
  others[2].clothes = "apron";
  others[3].partArray[2].key = "downturned";
  others[4].partArray.pop_back();
  for (const Ririrod& dad : others) EXPECT_EQ(ending("Raduvi", 2, 2, dad), "Epilogue");
}

TEST_F(Dates, TheScoreScreenLeadsOnWithTheStoryVariablesSet) {
  run().SetSceneVisited("RovivuAccepted", 1);
  playDate("Voz", 1, 30);
  game().FinishedDateAndScoreScreen(*playDate("Raduvi", 2));
  finishSwipe();
  EXPECT_EQ(scenes::active(), "WalkDuzoHome");
  EXPECT_EQ(game().BlockToLoad, "START");
  // The number that belongs to the route, as in the table's row for Raduvi's second date.
  EXPECT_EQ(run().GetBrackleIntVar("RovivuCryingTransition"), 2);
  EXPECT_EQ(run().GetBrackleIntVar("RuzTotalPoints"), 75);
  // One report for the one score screen so far; playing the dates has sent none.
  EXPECT_THAT(analytics::reports(),
              ElementsAre(analytics::Report{analytics::Milestone::LevelComplete, "Raduvi2"}));

  game().FinishedDateAndScoreScreen(*playDate("Voz", 3));
  finishSwipe();
  EXPECT_EQ(scenes::active(), "Epilogue");
  // Going to the epilogue also makes it the current date, in place of the one just finished.
  EXPECT_EQ(run().currentDadDate->DadName, "Epilogue");
}

TEST_F(Dates, EndingsAreKeptAcrossRuns) {
  // The two endings are set under different variables, and both must reach the same list.
  run().stringBrackleVars["DadEndingKey"] = "VozGood";
  game().EndGame();
  run().stringBrackleVars["RovivuEndingKey"] = "Polar";
  game().EndGame();
  restart();
  EXPECT_THAT(game().GlobalSave().CompletedEndings, ElementsAre("VozGood", "Polar"));
  EXPECT_EQ(game().GlobalSave().TimesFinished, 2);
  EXPECT_EQ(game().GlobalSave().HallOfDads.size(), 2u);
}

TEST_F(Dates, RebuildingKeepsTheStoryAndReplayingTheIntroKeepsTheDates) {
  nameThePlayer();
  playDate("Voz", 1);
  run().SetSceneVisited("Cookout", 3);
  run().RepopulateGameState("René", "Oak", chosenDad(), {}, false, false);
  EXPECT_EQ(run().GetSceneVisited("Cookout"), 3);
  // The É must be raised too, so capitals cannot be made byte by byte.
  EXPECT_EQ(run().stringBrackleVars["PlayerFirstNameCaps"], "RENÉ");

  game().ReplayIntro();
  // Replaying the intro forgets the scenes visited, unlike the rebuilding above, but keeps the
  // name and the dates.
  EXPECT_EQ(run().GetSceneVisited("Cookout"), 0);
  EXPECT_EQ(run().stringBrackleVars["PlayerName"], "René Oak");
  // One more than the single date filed with Voz.
  EXPECT_EQ(run().dateHistory.CalculateDatesForDad("Voz"), 2);
  finishSwipe();
  EXPECT_EQ(scenes::active(), "NewHouse");
}

}  // namespace
}  // namespace mt
