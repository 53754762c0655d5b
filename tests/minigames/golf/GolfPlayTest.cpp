#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/golf/GolfGame.h"
#include "support/MinigameBot.h"

namespace mt {
namespace {

struct Shot {
  float angle;         // degrees right of straight ahead
  float patience = 0;  // seconds to let an obstacle pass
};

// Each lies in the middle of a range of angles that a person can hit.
constexpr Shot sinkingShots[golf::holeCount] = {{0}, {-27}, {-30}, {14}, {0},  {13}, {0},   {22}, {-20},
                                                {-14}, {36},  {0},   {-14}, {16}, {0},  {-19}, {26}, {0, 2}};

class Golfer : public MinigameBot {
 public:
  using MinigameBot::MinigameBot;

  GolfGame& game() const { return the<GolfGame>(); }

  void putt(Shot shot) {
    until([&] { return game().aiming(); });
    wait(shot.patience);
    until([&] {
      const Vec3 aim = game().Club->transform().forward();
      return std::abs(std::atan2(aim.x, aim.z) * radToDeg - shot.angle) < 0.5f;
    });
    press();
  }

  void sink(int holes) {
    for (int hole = 0; hole < holes; ++hole) {
      putt(sinkingShots[hole]);
      until([&] { return game().Level > hole; });
      ASSERT_EQ(game().holeInOnes(), hole) << "hole " << hole + 1;
    }
  }
};

class GolfOnDevice : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, GolfOnDevice, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(GolfOnDevice, EveryHoleCanBeSunkForTheTopRankAndTheMenuComesBack) {
  // The seed decides from which side the club starts on each hole.
  Golfer bot(GetParam(), 1 + int(GetParam()));
  bot.enterFromMenu("Golf");
  ASSERT_NO_FATAL_FAILURE(bot.sink(golf::holeCount));
  EXPECT_TRUE(bot.readRank().top);
  EXPECT_EQ(bot.game().Level, golf::holeCount);
  bot.returnToMenu();
}

TEST(Golf, TheDatePlaysFiveHolesAndGoesOn) {
  Golfer bot(Device::Mouse);
  bot.enterFromStory("Golf", "VorovDate1");
  ASSERT_NO_FATAL_FAILURE(bot.sink(5));
  EXPECT_TRUE(bot.readRank().top);
  bot.returnToStory("VorovDate1");
}

TEST(Golf, AnIdlePlayerMissesEveryHoleAndIsNotStuck) {
  Golfer bot(Device::Touch);
  bot.enterFromMenu("Golf");
  bot.run("until text READY! \n until text GOLF! \n until text \"HOLE 1\" \n until text MISS!");
  EXPECT_EQ(bot.readRank(400).index, 1);
  EXPECT_EQ(bot.game().holeInOnes(), 0);
  bot.returnToMenu();
}

TEST(Golf, WaterEndsTheHoleAndALateBallInTheCupScoresNothing) {
  Golfer bot(Device::Keys);
  bot.enterFromMenu("Golf");
  bot.game().Setup(3, false, 0);
  bot.putt({-10});
  bot.until("text MISS!", 1);
  EXPECT_FALSE(bot.game().Ball->active());
  bot.game().BallEnter();
  bot.until([&] { return bot.game().Level == 4; });
  EXPECT_EQ(bot.game().holeInOnes(), 0);
}

TEST(Golf, ABlockExitHoldsTheNextHoleUntilTheStoryResumesIt) {
  Golfer bot(Device::Pad);
  bot.enterFromStory("Golf", "VorovDate1");
  bot.game().Transitions = {{.FlowChartBlock = "START", .AfterGolfHole = 2}};
  ASSERT_NO_FATAL_FAILURE(bot.sink(2));
  bot.readRank();
  bot.wait(5);
  EXPECT_FALSE(bot.game().aiming());
  bot.run("call GolfGame.Setup \n until text \"HOLE 3\" within 2");
}

TEST(Golf, NoPuttPassesThroughAnythingSolid) {
  Golfer bot(Device::Keys);
  bot.enterFromMenu("Golf");
  GolfGame& game = bot.game();
  for (int hole = 0; hole < golf::holeCount; ++hole) {
    for (float angle = -42; angle < 45; angle += 7) {
      game.Setup(hole, false, -game.WarmUpTime);
      bot.putt({angle});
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
