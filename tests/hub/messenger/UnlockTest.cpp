/*
 * Checks which side quests a run's dates unlock and how the seed is worked out from a dad. The
 * fixture turns lists of date counts into one history for this run and one for all runs,
 * calculates the unlocks and returns the indices of the open quests. The seed tests need no game
 * and compare against sums worked out by hand.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "hub/messenger/SideQuestManager.h"
#include "playtest/Driver.h"
#include "state/records/GameState.h"
#include "state/records/GlobalSave.h"

namespace mt {
namespace {

constexpr int questCount = 8;

void setDates(DateHistory& history, const std::vector<int>& countByDad) {
  history.DadDateMap.clear();
  for (std::size_t dad = 0; dad < countByDad.size(); ++dad) {
    history.DadDateMap[std::to_string(dad)].resize(countByDad[dad]);
  }
}

struct Unlocks : testing::Test {
  std::set<int> after(const std::vector<int>& thisRun, const std::vector<int>& ever = {}) {
    setDates(run.dateHistory, thisRun);
    setDates(global.AllDadDateHistory, ever);
    // The calls within a test share one quests vector, so the calculation must also shut what an
    // earlier call opened.
    SideQuestManager::CalculateSideQuestUnlocks(global, run, quests);
    std::set<int> unlocked;
    for (int i = 0; i < questCount; ++i) {
      if (quests[i].questUnlocked) unlocked.insert(i);
    }
    return unlocked;
  }

  Driver game{{.scene = ""}};
  GlobalSave global;
  GameState run;
  std::vector<SideQuest> quests{questCount};
};

TEST_F(Unlocks, EachDateUpToTwoADadAddsAQuestAndLeavesTheGeneratorAlone) {
  const random::State generator = random::state();
  EXPECT_THAT(after({}, {2, 2}), testing::IsEmpty());
  // Three dates with one dad count as two, so {3} gives 2 and {3, 1} gives 2 + 1. The nine dates
  // further down stop at the eight quests there are.
  EXPECT_EQ(after({3}).size(), 2u);
  EXPECT_EQ(after({3, 1}).size(), 3u);
  EXPECT_THAT(after({3, 1}), testing::IsSupersetOf(after({3})));
  EXPECT_EQ(after({2, 2, 2, 2, 1}).size(), 8u);
  EXPECT_EQ(random::state(), generator);
}

TEST_F(Unlocks, ALaterRunGoesOnInTheFirstDadsOrderAndWrapsRound) {
  run.ririrod.firstName = "Pat";
  const std::set<int> first = after({1});
  const std::set<int> firstSeven = after({2, 2, 2, 1});
  const std::set<int> firstFour = after({2, 2});

  global.HallOfDads.push_back(run.ririrod);
  run.ririrod.firstName = "Lou";
  EXPECT_EQ(after({2, 2}), firstFour);
  // Nine dates ever, two of them in this run, put this run at the eighth and ninth places. The
  // ninth wraps round to the first quest, and the eighth is the one missing from firstSeven.
  const std::set<int> lastAndFirst = after({2}, {2, 2, 2, 2, 1});
  EXPECT_THAT(lastAndFirst,
              testing::UnorderedElementsAre(
                  *first.begin(), testing::Not(testing::AnyOfArray(firstSeven.begin(), firstSeven.end()))));
  global.HallOfDads.clear();
  EXPECT_NE(after({2, 2}), firstFour);
}

TEST(SideQuestSeed, WeighsUtf16UnitsInACycleOfEleven) {
  const auto seedOf = [](std::string first, std::string last, std::size_t parts) {
    return sideQuestSeed({first, last, "", std::vector<PartDTO>(parts)});
  };
  EXPECT_EQ(seedOf("A", "B", 0), 65 + 2 * 66);
  // The weights double from 1 to 1024 over eleven units and then start again, so twelve equal
  // letters weigh 2047 + 1 = 2048.
  EXPECT_EQ(seedOf(std::string(12, 'A'), "", 0), 65 * 2048);
  EXPECT_EQ(seedOf("\U0001F527", "", 0), 0xd83d + 2 * 0xdd27);
  // Each of these parts counts as the text PartDTO, joined on after the names.
  EXPECT_EQ(seedOf("A", "", 2), seedOf("APartDTOPartDTO", "", 0));
}

}  // namespace
}  // namespace mt
