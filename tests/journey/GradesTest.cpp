/*
 * Plays all the dates of each dad with the worst answers and expects the grade D every time, with
 * no picture at the end; each dad is a test of his own.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "journey/Player.h"
#include "state/MainGameController.h"
#include "state/Utils.h"

namespace mt {
namespace {

class Grades : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(, Grades, testing::ValuesIn(Utils::DAD_NAMES),
                         [](auto& info) { return info.param; });

// The journey through the whole game holds that the best answers earn S.
TEST_P(Grades, TheWorstAnswersEarnDOnEveryDate) {
  Player player(Device::Keys);
  // The Player's constructor picks the best answers, so this has to come after it.
  player.reader.choose = Reader::worst;
  player.until("scene MainMenu");
  for (int number = 1; number <= Utils::DatesPerDad; ++number) {
    const std::string date = fmt::format("{}Date{}", GetParam(), number);
    MainGameController::Instance()->StartNewDate(GetParam(), number);
    // From the second date on, the hub is the active scene here, and playToTheHub would return at
    // once without this wait.
    player.until("scene " + date);
    player.playToTheHub();
    EXPECT_EQ(player.grades[date], "D") << date;
  }
  EXPECT_THAT(player.route, testing::Not(testing::Contains("Pinup")));
}

}  // namespace
}  // namespace mt
