/*
 * Plays skeeball against a rival through a bot that presses when the wanted ring is lit. Full
 * games check the rank and the ways out after a win or a loss. Other tests take hold of the
 * controller, silence the rival or add points directly, and then follow balls, bulbs, score and
 * tickets step by step. Gravity is shared by the whole engine, so its value is checked inside the
 * scene and after leaving it.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/text/WorldText.h"
#include "minigames/skeeball/SkeeballCabinet.h"
#include "minigames/skeeball/SkeeballController.h"
#include "minigames/skeeball/SkeeballScoreZoneMaster.h"
#include "minigames/skeeball/SkeeballTriggers.h"
#include "support/bots/SkeeballBot.h"

namespace mt {
namespace {

// Returns when the opening dialog has been read, with the rival still set to play. A test that
// wants the lane to itself has to switch him off.
SkeeballController& begin(MinigameBot& bot) {
  bot.enterFromStory("Skeeball", "VorovDate2");
  bot.readDialog();
  return bot.the<SkeeballController>();
}

// Counts the balls lying in one lane's tray. Both lanes use copies with the same name, so a ball
// is told apart by being within 0.1 of the tray from side to side.
int ballsIn(const char* lane) {
  const float x = findObject(lane)->descendant("Tray")->transform().position().x;
  return int(std::ranges::count_if(allObjects(), [&](const Object* object) {
    return object->name == "Ball Big Bottom(Clone)" && std::abs(object->transform().position().x - x) < 0.1f;
  }));
}

TEST(SkeeballRank, ComparesWithTheRivalUnlessTheScoreIsGreat) {
  // 1001 earns a 4 even against 5000, while 1000 falls back on the comparison. Winning or drawing
  // gives 3. A loss gives 2 or 1, and the gap alone does not decide which: 75 against 151 and 74
  // against 150 are both 76 behind, yet they rank differently.
  const int cases[][3] = {{1001, 5000, 4}, {1000, 0, 3}, {1000, 1010, 2}, {0, 0, 3},
                          {150, 150, 3},   {75, 151, 2}, {74, 150, 1}};
  for (const auto& [score, rival, rank] : cases) EXPECT_EQ(skeeballRank(score, rival), rank) << score;
}

class SkeeballOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, SkeeballOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(SkeeballOn, GoodTimingEarnsTheTopRankAndTheDateGoesOn) {
  MinigameBot bot(GetParam());
  bot.enterFromStory("Skeeball", "VorovDate2");
  playSkeeball(bot);
  EXPECT_LE(ballsIn("TealLane"), 10);
  EXPECT_TRUE(bot.readRank().top);
  EXPECT_TRUE(bot.holds("block QUIT"));
  bot.returnToStory("VorovDate2");
}

TEST_P(SkeeballOn, AnIdleReplayIsRoutedAndReturnsToTheMenu) {
  MinigameBot bot(GetParam());
  bot.enterFromMenu("Skeeball");
  bot.readDialog();
  EXPECT_EQ(bot.readRank(80).index, 1);
  bot.returnToMenu();
}

TEST(Skeeball, ALoserMayGoAgainOrGiveUp) {
  MinigameBot bot(Device::Mouse);
  begin(bot);
  bot.readRank(80);
  // The first loss is answered by going again. The block for playing must be running without the
  // one for losing, and then the clock has to show a full minute.
  bot.readUntil([&] { return bot.holds("block PLAY") && !bot.holds("block LOSE"); });
  bot.until("text :60", 10);
  bot.readRank(80);
  // After the second loss the other way out is taken, which leads back to the date.
  bot.run("read last until scene VorovDate2 within 30");
}

TEST(Skeeball, HammeringTheButtonIsNoWayToTheTopRank) {
  MinigameBot bot(Device::Keys);
  begin(bot);
  while (!bot.ranked()) bot.press();
  EXPECT_FALSE(bot.readRank().top);
}

TEST(Skeeball, EveryBallDropsThroughTheRingThatWasLitAndIsClearedAway) {
  MinigameBot bot(Device::Keys);
  SkeeballController& game = begin(bot);
  // The rival is switched off so that the balls and points seen here come from the bot's throws.
  game.vorovPlaying = false;
  int total = 0;
  // The points add up to 240, which is the 0240 expected at the end. Repeats such as 50 after 50
  // make the same ring come up twice in a row.
  for (const int points : {0, 10, 20, 50, 50, 20, 10, 0, 50, 20, 10, 0}) {
    // Waiting for another ring first means that the wanted one has only just lit up at the press.
    // Otherwise the press could come at the very end of its turn.
    bot.until([&] { return readyToRoll(game) && litHole().pointValue != points; });
    bot.until([&] { return litHole().pointValue == points; });
    const Transform& hole = litHole().transform();
    bot.press();

    // How far from the middle of the ring it crosses the board.
    float miss = 1;
    // A miss of 1 stands for "not crossed yet". The loop ends when the ball gets to the plane of
    // the board or is destroyed. In the second case the value stays 1 and the check below fails.
    for (const Ref<Object> ball = findObject("Ball(Clone)"); ball && miss == 1; bot.step()) {
      const Vec3 offset = ball->transform().position() - hole.position();
      if (glm::dot(offset, hole.forward()) >= 0) miss = std::abs(glm::dot(offset, hole.up()));
    }
    EXPECT_LT(miss, 0.07f) << points;

    // Gives the points time to be counted and the ball time to be removed.
    bot.wait(1.5f);
    total += points;
    EXPECT_EQ(game.skeeballScoreZoneMaster->score, total);
    EXPECT_EQ(game.ticketCounterNum, total / 10);
    EXPECT_FALSE(findObject("Ball(Clone)"));
  }
  bot.wait(4);
  EXPECT_TRUE(bot.holds("text 0240"));
  // Twelve balls were thrown out of twenty, which leaves 8.
  EXPECT_EQ(game.totalBalls, 8);  // two supplies of ten
  EXPECT_EQ(ballsIn("RedLane"), 8);
  EXPECT_FALSE(findObject("skeeball ticket(Clone)"));
}

TEST(Skeeball, TheFirstSupplyBlinksTheBulbsForThreeSecondsAndNoLonger) {
  MinigameBot bot(Device::Keys);
  SkeeballController& game = begin(bot);
  // The bulbs are inactive between flashes, and an ordinary search could come back empty.
  const Object& bulbs = *findObject("Bulbs", Search::IncludeInactive);
  const float start = time::now();
  float lastLit = 0;
  int flashes = 0;
  for (bool wasLit = false; time::now() - start < 8; bot.step()) {
    // A call while they blink does not make it last longer.
    if (time::now() - start < 0.5f) game.skeeballLights->playBlinkingLights(10);
    // A flash is counted when the bulbs turn from off to on, so staying lit over several steps
    // counts once.
    if (bulbs.active() && !wasLit) ++flashes;
    if (bulbs.active()) lastLit = time::now() - start;
    wasLit = bulbs.active();
  }
  EXPECT_GE(flashes, 10);
  EXPECT_NEAR(lastLit, 3, 0.25f);
}

TEST(Skeeball, AHitAddsToPointsThatAreStillBeingCounted) {
  MinigameBot bot(Device::Keys);
  SkeeballController& game = begin(bot);
  for (const auto& lane : {game.skeeballScoreZoneMaster, game.scoreMasterVorov}) {
    lane->addPoints(50);
    bot.wait(0.25f);
    // Points run up bit by bit: a quarter of a second shows 20 of the 50. The 30 still to come and
    // the new 25 make 55, which takes six more tens and ends at 80. The tickets follow the true
    // sum, as 75 / 10 rounds down to 7.
    EXPECT_EQ(lane->score, 20);
    lane->addPoints(25);
    bot.wait(1.5f);
    EXPECT_EQ(lane->score, 80);
    EXPECT_EQ(game.ticketCounterNum, 7);
    lane->resetScore();
    EXPECT_EQ(lane->scoreText->text, "0000");
  }
}

TEST(Skeeball, TheLowGravityOfALateRefillStaysInTheScene) {
  MinigameBot bot(Device::Keys);
  bot.enterFromMenu("Skeeball");
  bot.readDialog();
  bot.until([&] { return bot.ranked(); }, 80);
  EXPECT_EQ(physics::gravity().y, -50);
  // Empties the supply when the game has already been ranked, which forces a refill as late as
  // possible. It lowers gravity, and that must last until the scene is left and no longer.
  bot.the<SkeeballController>().totalBalls = 0;
  bot.readRank();
  EXPECT_EQ(physics::gravity().y, -9.81f);
  bot.returnToMenu();
  EXPECT_EQ(physics::gravity().y, -50);
}

}  // namespace
}  // namespace mt
