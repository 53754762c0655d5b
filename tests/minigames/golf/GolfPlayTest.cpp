#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/golf/GolfGame.h"
#include "support/bots/GolfBot.h"

namespace mt {
namespace {

class GolfOnDevice : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, GolfOnDevice, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(GolfOnDevice, EveryHoleCanBeSunkForTheTopRankAndTheMenuComesBack) {
  // The seed decides from which side the club starts on each hole.
  MinigameBot bot(GetParam(), 1 + int(GetParam()));
  bot.enterFromMenu("Golf");
  playGolf(bot);
  EXPECT_TRUE(bot.readRank().top);
  EXPECT_EQ(bot.the<GolfGame>().Level, golf::holeCount);
  bot.returnToMenu();
}

TEST(Golf, TheDatePlaysFiveHolesAndGoesOn) {
  MinigameBot bot(Device::Mouse);
  bot.enterFromStory("Golf", "VorovDate1");
  playGolf(bot);
  EXPECT_EQ(bot.the<GolfGame>().Level, 5);
  EXPECT_TRUE(bot.readRank().top);
  bot.returnToStory("VorovDate1");
}

TEST(Golf, AnIdlePlayerMissesEveryHoleAndIsNotStuck) {
  MinigameBot bot(Device::Touch);
  bot.enterFromMenu("Golf");
  bot.run("until text READY! \n until text GOLF! \n until text \"HOLE 1\" \n until text MISS!");
  EXPECT_EQ(bot.readRank(400).index, 1);
  EXPECT_EQ(bot.the<GolfGame>().holeInOnes(), 0);
  bot.returnToMenu();
}

TEST(Golf, WaterEndsTheHoleAndALateBallInTheCupScoresNothing) {
  MinigameBot bot(Device::Keys);
  bot.enterFromMenu("Golf");
  bot.the<GolfGame>().Setup(3, false, 0);
  putt(bot, {-10});
  bot.until("text MISS!", 1);
  EXPECT_FALSE(bot.the<GolfGame>().Ball->active());
  bot.the<GolfGame>().BallEnter();
  bot.until([&] { return bot.the<GolfGame>().Level == 4; });
  EXPECT_EQ(bot.the<GolfGame>().holeInOnes(), 0);
}

TEST(Golf, ABlockExitHoldsTheNextHoleUntilTheStoryResumesIt) {
  MinigameBot bot(Device::Pad);
  bot.enterFromStory("Golf", "VorovDate1");
  bot.the<GolfGame>().Transitions = {{.FlowChartBlock = "START", .AfterGolfHole = 2}};
  playGolf(bot);
  bot.readRank();
  bot.wait(5);
  EXPECT_FALSE(bot.the<GolfGame>().aiming());
  bot.run("call GolfGame.Setup \n until text \"HOLE 3\" within 2");
}

TEST(Golf, NoPuttPassesThroughAnythingSolid) {
  MinigameBot bot(Device::Keys);
  bot.enterFromMenu("Golf");
  GolfGame& game = bot.the<GolfGame>();
  for (int hole = 0; hole < golf::holeCount; ++hole) {
    for (float angle = -42; angle < 45; angle += 7) {
      game.Setup(hole, false, -game.WarmUpTime);
      putt(bot, {angle});
      Vec3 before = game.Ball->transform().position();
      while (game.Ball->active() && game.Ball->get<Rigidbody>()->detectCollisions()) {
        bot.step();
        const Vec3 now = game.Ball->transform().position();
        // Backwards, so that the line starts inside the ball and does not hit it.
        const auto crossed = physics::linecast(now, before, {.triggers = false});
        ASSERT_FALSE(crossed && !crossed->collider->body())
            << "hole " << hole + 1 << " at " << angle << " degrees: " << crossed->object().path();
        before = now;
      }
    }
  }
}

}  // namespace
}  // namespace mt
