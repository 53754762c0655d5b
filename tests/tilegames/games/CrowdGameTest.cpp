/*
 * Plays the crowd runner with bots, and checks its ranks, counters, steering, endings and camera.
 * Most tests reach a running game through begin() or one of the bot's ways in, carry on step by
 * step with runUntil(), and then read the rank, which depends on whether the runner survived and
 * on the score. The runner moves towards falling z, which is why the tests on position look for
 * smaller values as it advances.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "shell/settings/PlayerPrefResizer.h"
#include "state/Run.h"
#include "state/records/Ririrod.h"
#include "state/saving/PlayerPrefHelper.h"
#include "support/bots/TileBot.h"
#include "tilegames/crowd/CrowdMembers.h"
#include "tilegames/crowd/Game1.h"

namespace mt {
namespace {

// Opens the scene at its START block, reads the intro through and waits for gameStarted, so that a
// test gets a game already under way.
Game1& begin(MinigameBot& bot) {
  bot.run("scene Game1 START");
  bot.readDialog();
  bot.until("Game1.gameStarted == true");
  return bot.the<Game1>();
}

// The clock and gameOver are looked at again after each step of the bot. A limit of -1 therefore
// carries on past zero, for the game itself to end the run.
void runUntil(MinigameBot& bot, float timeLeft, bool wantsHearts) {
  const Game1& game = bot.the<Game1>();
  while (!game.gameOver && game.timeLeft() > timeLeft) runWithCake(bot, game, wantsHearts);
}

TEST(CrowdRank, DependsOnSurvivalAndThenOnScore) {
  // Each limit still belongs to the lower rank: 10000 on a loss is rank 1 and 10001 is rank 2,
  // while a survivor needs 35001 for rank 4.
  EXPECT_EQ(crowdRank(false, 10000), 1);
  EXPECT_EQ(crowdRank(false, 10001), 2);
  EXPECT_EQ(crowdRank(false, 99999), 2);
  EXPECT_EQ(crowdRank(true, 35000), 3);
  EXPECT_EQ(crowdRank(true, 35001), 4);
}

class CrowdOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, CrowdOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(CrowdOn, GatheringHeartsEarnsTheTopRankAndTheDateGoesOn) {
  MinigameBot bot(GetParam(), 1 + int(GetParam()));
  bot.enterFromStory("Game1", "VozDate1");
  playCrowd(bot);
  const int score = bot.the<Game1>().Score;
  EXPECT_TRUE(bot.readRank().top) << score;
  bot.until("block WIN");
  bot.returnToStory("VozDate1");
}

TEST_P(CrowdOn, TheCountersSayWhatTheyCountAndFitWithTheHintAtEveryTextSize) {
  MinigameBot bot(GetParam());
  begin(bot);
  bot.wait(1);
  // The hint has to be up while the sizes change, or the overflow check below would not cover it.
  EXPECT_TRUE(bot.holds("text \"to change lanes.\""));
  using enum PlayerPrefResizer::SizeScale;
  for (const auto scale : {MEDIUM, LARGE, XTRA}) {
    PlayerPrefResizer::SetSizeScale(scale);
    bot.step(2);
    for (const char* label : {"Paces run", "Tips collected", "Hearts left"})
      EXPECT_TRUE(bot.holds(fmt::format("text \"{}\"", label))) << label;
    EXPECT_FALSE(bot.holds("overflow")) << int(scale);
  }
}

TEST_P(CrowdOn, AnIdleReplayIsOverrunAndReturnsToTheMenu) {
  MinigameBot bot(GetParam());
  bot.enterFromMenu("Game1");
  bot.readDialog();
  bot.until("text \"WIPEOUT!\"");
  // Rank 1 is a loss with no more than 10000 points.
  EXPECT_EQ(bot.readRank().index, 1);
  // A game entered from the menu has its own block for a loss; one opened through begin() goes to
  // LOSE.
  bot.until("block MENU_LOSE");
  bot.returnToMenu();
}

TEST(Crowd, SurvivingWithoutHeartsEarnsTheThirdRank) {
  MinigameBot bot(Device::Keys);
  begin(bot);
  // The second may turn over while the intro closes, so either reading is right.
  EXPECT_TRUE(bot.holds("text \"1:55\"") || bot.holds("text \"1:56\""));
  runUntil(bot, -1, false);
  bot.until("text \"YOU SURVIVED THE CROWD!\"", 1);
  // Leaving the hearts alone keeps the score at 35000 or less, which holds a survivor to rank 3.
  EXPECT_EQ(bot.readRank().index, 3);
}

TEST(Crowd, AHeldFingerSteersToItsLaneAndRunsAlongIt) {
  MinigameBot bot(Device::Touch);
  const Game1& game = begin(bot);
  const Transform& runner = game.activeCharacter->transform();
  const Vec3 start = runner.position();
  // The finger rests on a point 4 units to the side and 24 ahead, so it asks for a change of lane
  // and for running on at once.
  bot.holdFinger(Vec2(Camera::main()->worldToScreen(start + Vec3(-4, 0, -24))));
  bot.wait(1.5f);
  EXPECT_NEAR(runner.position().x, -4, 0.01f);
  EXPECT_LT(runner.position().z, start.z - 12);
}

TEST(Crowd, ALossInTheLastSecondsStaysALoss) {
  MinigameBot bot(Device::Keys);
  Game1& game = begin(bot);
  // Hearts are gathered to bring the score above 10000, so that the loss gives rank 2 and not 1.
  runUntil(bot, 3, true);
  game.activeCharacter->object().destroy();
  // Waits past the 3 seconds left on the clock, since its running out must not turn the loss into
  // survival.
  bot.wait(4);
  EXPECT_TRUE(bot.holds("text \"WIPEOUT!\""));
  EXPECT_EQ(bot.readRank().index, 2);
  bot.until("block LOSE");
}

TEST(Crowd, TheOriginShiftTakesEverythingAlong) {
  MinigameBot bot(Device::Keys);
  Game1& game = begin(bot);
  // Without the longer limit the clock would end the run before the runner gets as far as the
  // shift.
  bot.run("set Game1.GameTimeLimit 1000");
  // Running only lowers z, so the first loop goes to the brink of the shift and the second ends
  // once z has jumped back to -1000 or more.
  const auto runnerZ = [&] { return game.activeCharacter->transform().position().z; };
  while (runnerZ() > -1990) runWithCake(bot, game, true);
  while (runnerZ() < -1000) runWithCake(bot, game, true);

  // Anything that the shift left behind would be out by about 990 units or more, far beyond these
  // tolerances.
  EXPECT_NEAR(game.Crowd->position().z, runnerZ(), 20);
  EXPECT_NEAR(Camera::main()->transform().position().z, runnerZ(), 20);
  EXPECT_NEAR(game.Heart->transform().position().z, runnerZ(), 120);
  for (const auto& eel : game.Enemies) EXPECT_NEAR(eel->transform().position().z, runnerZ(), 120);
  const int paces = game.score;
  // Ten more seconds must add an ordinary number of paces, neither stopping the count nor adding
  // the jump to it.
  runUntil(bot, game.timeLeft() - 10, true);
  EXPECT_FALSE(game.gameOver);
  EXPECT_THAT(game.score - paces, testing::AllOf(testing::Gt(15), testing::Lt(50)));
  // Road that has been passed must be taken away again, or the row would grow with the distance
  // run.
  EXPECT_LT(game.road.row.placed().size(), 10u);
}

TEST(Crowd, AStreamerGetsTheOtherIntroAndTheRunnerHasThePlayersColours) {
  MinigameBot bot(Device::Mouse);
  // This and the player's parts are set before the scene loads, because the intro and the runner's
  // colours are settled on the way in.
  PlayerPrefHelper::SetInt("StreamerSafeMode", 1);
  currentRun::dad().partArray = {{"slim", "bod", PartDTO::ColorToArray(colors::gold)},
                                 {"bun", "hair", PartDTO::ColorToArray(colors::teal)}};
  const Game1& game = begin(bot);
  EXPECT_TRUE(bot.holds("block INTRO_STREAMER"));
  EXPECT_FALSE(bot.holds("block INTRO"));
  auto& parts = game.activeCharacter->object().descendant("Body")->get<MeshRenderer>()->parts;
  EXPECT_EQ(parts["skin"], colors::gold);
  EXPECT_EQ(parts["hair"], colors::teal);
}

TEST(Crowd, TryingAgainKeepsTheWayBackToTheMenu) {
  MinigameBot bot(Device::Pad);
  bot.enterFromMenu("Game1");
  bot.readDialog();
  bot.until("text \"Try again\"");
  bot.choose(*findObject("Retry"));
  // Waits for the new round; otherwise the next reads could still act on the finished one.
  bot.until("Game1.gameStarted == false", 1);
  bot.readDialog();
  bot.readRank();
  bot.returnToMenu();
}

TEST(Crowd, TheCameraFollowsWithinItsLimitsAndAtItsOwnHeight) {
  Driver game({.scene = ""});
  scenes::loadText(R"(
    - {name: Runner, position: [-9, 0, -20]}
    - name: Eye
      position: [0, 30, 0]
      SmoothFollowCamera2D: {target: Runner, targetOffset: [10, 5, 1], horizontalMinEnabled: true, horizontalMin: -2,
                             horizontalMaxEnabled: true, horizontalMax: 3})");
  // The limits apply to the runner's x before the offset of 10 is added: -9 is held at -2 and
  // gives 8, 1 gives 11, and 9 is held at 3 and gives 13. In z, -20 + 1 is -19, while the height
  // stays at 30 in spite of the offset of 5.
  for (const auto& [x, followed] : {std::pair{-9, 8}, {1, 11}, {9, 13}}) {
    findObject("Runner")->transform().setPosition({x, 0, -20});
    game.wait(2);
    EXPECT_LT(glm::distance(findObject("Eye")->transform().position(), Vec3(followed, 30, -19)), 0.01f) << x;
  }
}

}  // namespace
}  // namespace mt
