/*
 * Plays the running race with bots and checks its ranks, its pacing, the companion Vudiv, the name
 * tags and what is saved. A race begins in a story, so the tests read on to the whistle with
 * awaitWhistle() or let playRace() run the whole lap. The best time is kept in the preferences and
 * the unlock in the global save; tests on rank set the best time first, because the rank depends
 * on it. The last test sorts runners without any race.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/records/GlobalSave.h"
#include "state/records/Ririrod.h"
#include "support/bots/RaceBot.h"
#include "tilegames/race/RaceRules.h"
#include "tilegames/race/VudivRunner.h"
#include "tilegames/race/VudivRunning.h"

namespace mt {
namespace {

// As the side quest's chat does.
VudivRunning& begin(MinigameBot& bot) {
  bot.run("scene VudivRunning START");
  return awaitWhistle(bot);
}

// The count of entries becomes true as soon as there is one.
bool unlocked() {
  return std::ranges::count(MainGameController::Instance()->GlobalSave().MiniGamesUnlocked, "VudivRunning");
}

TEST(RaceRules, RankClockAndPulse) {
  // The second argument is the best time so far. With none, even 900 earns rank 4, and so does 200
  // against 201. A tie at 168 gives 3, and 168.01 against 150 gives 2.
  EXPECT_EQ(raceRank(900, {}), 4);
  EXPECT_EQ(raceRank(200, 201), 4);
  EXPECT_EQ(raceRank(168, 168), 3);
  EXPECT_EQ(raceRank(168.01f, 150), 2);
  // 168 seconds are 2 minutes and 48, and fractions are dropped, so 59.9 does not become a minute.
  EXPECT_EQ(lapClock(168), "02:48");
  EXPECT_EQ(lapClock(59.9f), "00:59");
  EXPECT_NEAR(heartRate(0.1f, false), 65.35f, 0.01f);
  EXPECT_NEAR(heartRate(1, true), 155, 0.01f);
}

TEST(RaceRules, NamesComeFromPastDadsThenTheListThenNumbers) {
  // Names that differ only in case count as one, and the first spelling stays, so "wREN" keeps the
  // list's "Wren" out.
  const auto names = gatherRunnerNames({"wREN", "Pat", "pat"}, 22);
  EXPECT_THAT(std::vector(names.begin(), names.begin() + 2), testing::ElementsAre("wREN", "Pat"));
  EXPECT_THAT(names, testing::Not(testing::Contains("Wren")));
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 22u);
  // The two dads and 18 names from the list fill places 0 to 19, so the numbered names start at
  // 20.
  EXPECT_EQ(names[20], "Zidod0");
  EXPECT_EQ(names[21], "Zidod1");
}

class RaceOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, RaceOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(RaceOn, GoodPacingBeatsAGoodLapAndLeadsBackToTheHub) {
  MinigameBot bot(GetParam());
  // With a best time stored, the top rank has to be earned by beating 168.
  preferences::setFloat(VudivRunning::bestTimeKey, 168);
  bot.run("scene VudivRunning START");
  playRace(bot);
  const VudivRunning& game = bot.the<VudivRunning>();
  EXPECT_LT(glm::distance(game.Vudiv->transform().position(), game.Avatar->position()), 8);
  EXPECT_GT(game._runnerTime, 158);
  EXPECT_LT(game._runnerTime, 168);
  EXPECT_TRUE(bot.readRank().top);
  EXPECT_EQ(preferences::getFloat(VudivRunning::bestTimeKey), game._runnerTime);
  EXPECT_TRUE(unlocked());
  bot.readUntil([&] { return bot.holds("scene ShittyLevelSelect"); });
}

TEST(Race, FlatOutExhaustsHimAndIdlingStillComesHomeToTheMenu) {
  MinigameBot bot(Device::Pad);
  // Without a stored time any lap would earn the top rank, and the slow one here could not show
  // rank 2.
  preferences::setFloat(VudivRunning::bestTimeKey, 168);
  bot.enterFromMenu("VudivRunning");
  const VudivRunning& game = awaitWhistle(bot);
  bot.hold(true);
  bot.wait(20);
  // Holding on for this long wears him out, until his effort is down at its minimum although the
  // press goes on.
  EXPECT_NEAR(game.PlayerEffort, game.EffortMin, 0.01f);
  bot.hold(false);
  EXPECT_EQ(bot.readRank(480).index, 2);
  // A slower lap leaves the best time alone.
  EXPECT_EQ(preferences::getFloat(VudivRunning::bestTimeKey), 168);
  bot.returnToMenu();
}

// A press that began in the story is the story's: held on into the race it sets no pace until it is let go.
TEST(Race, AKeyHeldFromTheStorySetsNoPaceUntilItIsPressedAfresh) {
  MinigameBot bot(Device::Keys);
  bot.run("scene VudivRunning START");
  bot.readUntil([&] { return bot.holds("text \"special delivery\""); });
  // Pressed during the last of the story and still down at the whistle.
  bot.holdKey("Up");
  const VudivRunning& game = awaitWhistle(bot);
  bot.wait(2);
  EXPECT_FLOAT_EQ(game.PlayerEffort, game.EffortMin);
  bot.holdKey("Up", false);
  // The release needs a frame of its own, or the next press would look like the same one held on.
  bot.step();
  bot.holdKey("Up");
  bot.wait(1);
  EXPECT_GT(game.PlayerEffort, game.EffortMin + 0.2f);
}

TEST(Race, ClosingTheGameAtTheRankKeepsTheTimeAndTheUnlock) {
  MinigameBot bot(Device::Keys);
  bot.run("scene VudivRunning START");
  playRace(bot);
  const float lap = bot.the<VudivRunning>()._runnerTime;
  // Nothing of the rank is read before this, so the time and the unlock must already be saved when
  // it comes up.
  bot.restart();
  EXPECT_FLOAT_EQ(preferences::getFloat(VudivRunning::bestTimeKey), lap);
  EXPECT_TRUE(unlocked());
}

TEST(Race, VudivWavesThenTapsLeapAndHeIsNeverLeftBehind) {
  MinigameBot bot(Device::Keys);
  VudivRunning& game = begin(bot);
  // Taps once and gives the strength of the leap that results, which stays 0 until he is powered
  // up.
  const auto leaps = [&] {
    bot.press();
    return game._powerUpLeapIntensity;
  };
  EXPECT_EQ(leaps(), 0);
  bot.until([&] { return game.VudivAnim->anim->inState("WaveRun"); });
  EXPECT_NEAR(game._runnerTime, 4, 0.1f);
  bot.until([&] { return game._poweredUp; }, 1.1f);
  const float first = leaps();
  EXPECT_GT(first, 0.5f);
  EXPECT_LT(leaps(), first);  // too soon for another

  // The fourth node from the end lies a little behind the start of the lap, so putting Vudiv there
  // leaves him far behind the player.
  const Vec3 farBack = game.Track->NodesGenerated.rbegin()[3].Position;
  const auto gap = [&] { return glm::distance(game.Vudiv->transform().position(), game.Avatar->position()); };
  game.Vudiv->transform().setPosition(farBack);
  bot.until([&] { return gap() < 20; }, 6);
  // The power-up comes at about 5 on the race clock, so being past 10 shows that he took some
  // seconds to catch up and was not set down beside the player.
  EXPECT_GT(game._runnerTime, 10);
}

TEST(Race, ThePlayerRunsInHisOwnColoursAmongTaggedNeighbours) {
  MinigameBot bot(Device::Keys);
  Ririrod& dad = currentRun::dad();
  dad.firstName = "Pat";
  // Only the hair gets red, so a mix-up of hair and skin would show in the colours below.
  for (PartDTO& part : dad.partArray) part.m_mainColor = {part.partType == "hair" ? 1.0f : 0.0f, 0.5f, 0, 1};
  VudivRunning& game = begin(bot);
  const auto colour = [&](const char* limb, const char* part) {
    return *game.AvatarSkin->descendant(limb)->get<MeshRenderer>()->parts.find(part);
  };
  EXPECT_EQ(colour("Head", "hair"), (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(colour("LeftShin", "skin"), (Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(game.RunnerTags[4]->text, "Pat");
  EXPECT_EQ(game.RunnerTags[2]->text, "Mrs Ozder");

  // A node behind counts as nearly a lap ahead.
  const Ref<VudivRunner> straggler = game.Runners[1];
  // Two nodes short of the end of the lap he is behind the player, and must take the tag next to
  // the player's own at 4.
  straggler->CurrentNode = int(game.Track->NodesGenerated.size()) - 2;
  bot.wait(0.2f);
  EXPECT_EQ(game.RunnerTags[5]->text, straggler->name());

  // With time standing still a frame lasts 0, and a speed found by dividing by that would not be
  // finite.
  time::setScale(0);
  bot.step(2);
  EXPECT_TRUE(std::isfinite(game.PlayerAnim->smoothMoveSpeed));
}

TEST(Race, ACrowdOfNearTiesIsSortedWithoutLosingAnyone) {
  const Driver game({.scene = ""});
  const TrackNode nodes[2];
  // Each ties with his neighbours, but not with theirs.
  std::vector<Ref<VudivRunner>> pack;
  for (int i = 0; i < 60; ++i) {
    Object& runner = Object::create("Runner");
    // Inactive, since the runners are only there to be sorted and have no race to run in.
    runner.setActive(false);
    // 37 and 60 share no factor, so i * 37 % 60 gives every number from 0 to 59 once, in mixed
    // order. Squared distances are then 0.6 apart between neighbours and 1.2 between every second
    // one.
    runner.transform().setPosition(axis::forward * std::sqrt(0.6f * float(i * 37 % 60)));
    pack.emplace_back(runner.add<VudivRunner>());
  }
  const VudivRunner::RunnerDistComparer order{0, nodes};
  std::vector<Ref<VudivRunner>> sorted = pack;
  order.sort(sorted);
  // Ties that do not carry over from one pair to the next break the ordering that std::sort
  // requires, which could lose or repeat elements. The runners are therefore checked as a set
  // first.
  EXPECT_TRUE(std::ranges::is_permutation(sorted, pack));
  for (std::size_t i = 1; i < sorted.size(); ++i)
    EXPECT_LE(order.Compare(*sorted[i - 1], *sorted[i]), 0) << i;
}

}  // namespace
}  // namespace mt
