/*
 * Plays the golf course by input, and for single cases sets up a chosen hole with GolfGame::Setup
 * and putts at a given angle. Results are read from Level, the count of holes in one, and the
 * texts on screen. Level counts from 0, so it names the hole in play and, once a course is over,
 * equals the number of holes played. Transitions tie a hole to a story block, where the course
 * waits or ends.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "minigames/golf/GolfGame.h"
#include "shell/settings/PlayerPrefResizer.h"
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

// The words must fit at each text size that the player can choose. The two steps let the new size
// take effect before the check for overflow.
TEST_P(GolfOnDevice, TheHintSaysThatAnEarlyPressIsStrongestAndThatWaitingPuttsWeakly) {
  const std::map<Device, std::string> presses = {{Device::Touch, "Tap"},
                                                 {Device::Mouse, "Click"},
                                                 {Device::Keys, "Press Space"},
                                                 {Device::Pad, "Press A"}};
  MinigameBot bot(GetParam());
  bot.enterFromMenu("Golf");
  bot.until([&] { return bot.the<GolfGame>().aiming(); });
  bot.wait(1);
  using enum PlayerPrefResizer::SizeScale;
  for (const auto scale : {MEDIUM, LARGE, XTRA}) {
    PlayerPrefResizer::SetSizeScale(scale);
    bot.step(2);
    EXPECT_TRUE(bot.holds(fmt::format("text \"{} early for the strongest putt.\"", presses.at(GetParam()))));
    EXPECT_TRUE(bot.holds("text \"the club putts by itself, weakly\""));
    EXPECT_FALSE(bot.holds("overflow")) << int(scale);
  }
}

// The waits add up: 1 second, then the rest up to 75% of the time to aim, then 24% more. The last
// look is thus at 99%, just before the club putts by itself. Only the fill may shrink; the slot
// around it keeps its scale of 1.
TEST(Golf, TheGaugeEmptiesAsTheTimeToAimRunsOutAndItsSlotStaysWhole) {
  MinigameBot bot(Device::Keys);
  bot.enterFromMenu("Golf");
  const GolfGame& game = bot.the<GolfGame>();
  const Transform& fill = game.Club->child("power")->transform();
  const Object& slot = *game.Club->child("power gauge");
  bot.until([&] { return game.aiming(); });
  bot.wait(1);
  EXPECT_NEAR(fill.localScale().z, 1, 0.01f);
  bot.wait(game.PuttTime * 0.75f - 1);
  EXPECT_NEAR(fill.localScale().z, golf::puttPower(game.PuttTime * 0.75f, game.PuttTime), 0.05f);
  bot.wait(game.PuttTime * 0.24f);
  EXPECT_LT(fill.localScale().z, 0.1f);
  EXPECT_TRUE(slot.active());
  EXPECT_EQ(slot.transform().localScale(), Vec3(1));
}

TEST(Golf, TheDatePlaysFiveHolesAndGoesOn) {
  MinigameBot bot(Device::Mouse);
  bot.enterFromStory("Golf", "VorovDate1");
  playGolf(bot);
  EXPECT_EQ(bot.the<GolfGame>().Level, 5);
  EXPECT_TRUE(bot.readRank().top);
  bot.returnToStory("VorovDate1");
}

// The limit of 400 is long because each hole has to run out its own time before the rank appears.
TEST(Golf, AnIdlePlayerMissesEveryHoleAndIsNotStuck) {
  MinigameBot bot(Device::Touch);
  bot.enterFromMenu("Golf");
  bot.run("until text READY! \n until text GOLF! \n until text \"HOLE 1\" \n until text MISS!");
  EXPECT_EQ(bot.readRank(400).index, 1);
  EXPECT_EQ(bot.the<GolfGame>().holeInOnes(), 0);
  bot.returnToMenu();
}

// Hole 3 counted from 0 is the fourth. After the water has ended it, BallEnter is called by hand,
// as if the ball still reached the cup: the game must move on to Level 4 without counting a hole
// in one.
TEST(Golf, WaterEndsTheHoleAndALateBallInTheCupScoresNothing) {
  MinigameBot bot(Device::Keys);
  bot.enterFromMenu("Golf");
  bot.the<GolfGame>().Setup(3, false, 0);
  EXPECT_EQ(bot.the<GolfGame>().HoleNameText->text, "Walk the Plank");
  putt(bot, {-10});
  bot.until("text MISS!", 1);
  EXPECT_FALSE(bot.the<GolfGame>().Ball->active());
  bot.the<GolfGame>().BallEnter();
  bot.until([&] { return bot.the<GolfGame>().Level == 4; });
  EXPECT_EQ(bot.the<GolfGame>().holeInOnes(), 0);
}

// AfterGolfHole counts from 1, so 2 stops the course once two holes are played, and the next is
// HOLE 3. Five seconds without aiming show that it does not go on until Setup is called.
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

// Half a second after the putt the first ball is still rolling when hole 2 is set up. Level 3 with
// one hole in one means that just the second putt counted.
TEST(Golf, AHoleSetUpAgainMidRollIsPlayedOnce) {
  MinigameBot bot(Device::Keys);
  bot.enterFromMenu("Golf");
  GolfGame& game = bot.the<GolfGame>();
  putt(bot, {0});
  bot.wait(0.5f);
  game.Setup(2, false, 0);
  putt(bot, {-30});
  // The first roll, had it gone on, would have ended the hole before this putt could sink.
  bot.until([&] { return game.Level != 2; }, 15);
  EXPECT_EQ(game.Level, 3);
  EXPECT_EQ(game.holeInOnes(), 1);
}

// Tries 13 angles on each hole, from -42 to 42 in steps of 7. Each step's path is checked as a
// line, because a fast ball can be on one side of a thin wall in one step and past it in the next,
// without ever being seen inside it.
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
        // Colliders that belong to a rigidbody are let through; only a hit on something without
        // one counts as passing through a solid.
        ASSERT_FALSE(crossed && !crossed->collider->body())
            << "hole " << hole + 1 << " at " << angle << " degrees: " << crossed->object().path();
        before = now;
      }
    }
  }
}

// With no transitions nothing takes over after the last hole. Level then stands one past the last
// index, and a further BallEnter must not raise it.
TEST(Golf, ACourseWithoutAnExitStopsAtItsLastHoleUntilEndGolfLeavesForTheHub) {
  MinigameBot bot(Device::Keys);
  bot.enterFromStory("Golf", "VorovDate1");
  GolfGame& game = bot.the<GolfGame>();
  game.Transitions.clear();
  game.Setup(golf::holeCount - 1, false, 0);
  bot.until([&] { return game.Level == golf::holeCount; }, 30);
  bot.wait(2);
  game.BallEnter();
  EXPECT_EQ(game.Level, golf::holeCount);
  EXPECT_FALSE(bot.ranked());
  bot.run("call GolfGame.EndGolf \n until scene ShittyLevelSelect within 5");
}

// Three points are the start, the wall and the end of the rebound. With the playing field switched
// off two remain, and the dot product of two unit vectors is 1 just when they point the same way,
// here along the club.
TEST(Golf, TheAimLineReboundsFromAWallAndRunsStraightWithoutOne) {
  MinigameBot bot(Device::Keys);
  bot.enterFromMenu("Golf");
  const GolfGame& game = bot.the<GolfGame>();
  bot.until([&] { return game.Lines->enabled(); });
  EXPECT_EQ(game.Lines->points.size(), 3u);
  findObject("playingfield")->setActive(false);
  bot.step(2);
  const std::vector<Vec3>& line = game.Lines->points;
  ASSERT_EQ(line.size(), 2u);
  EXPECT_NEAR(glm::dot(normalized(line[1] - line[0]), game.Club->transform().forward()), 1, 0.001f);
}

}  // namespace
}  // namespace mt
