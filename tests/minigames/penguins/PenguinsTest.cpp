/*
 * Plays the penguin minigame through a bot, which enters from the story or the menu, reads the
 * opening dialog and then throws hands or pays money. Some tests play a whole game to its rank.
 * Others stop the stream of penguins and place their own, so that distances, hits and payments are
 * known exactly. They read the outcome from the live GameFlow and PenguinController objects of the
 * scene.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "engine/physics/Colliders.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "minigames/penguins/GameFlow.h"
#include "minigames/penguins/HandController.h"
#include "minigames/penguins/PenguinController.h"
#include "minigames/penguins/PenguinField.h"
#include "minigames/penguins/StudentScript.h"
#include "support/bots/PenguinsBot.h"

namespace mt {
namespace {

// Returns once hands can be thrown, so a test may throw straight away. The reference is to the
// scene's own object and is of no use after the bot leaves that scene.
GameFlow& begin(MinigameBot& bot) {
  bot.enterFromStory("Penguins", "ZovuDate1");
  bot.readDialog();
  GameFlow& game = bot.the<GameFlow>();
  bot.until([&] { return game.handsAvailable; });
  return game;
}

// A penguin that stays at that distance straight ahead of the launcher.
PenguinController& standPenguin(GameFlow& game, float distance) {
  // The penguin is fetched as the last in the list of controllers, which relies on the newest one
  // being listed last.
  game.makePenguin();
  PenguinController& penguin = *findAll<PenguinController>().back();
  // With any speed left it would walk on during the waits, and a throw at its old position would
  // miss.
  penguin.speed = 0;
  penguin.transform().setPosition(findObject("Launcher")->transform().position() + axis::right * distance);
  return penguin;
}

class PenguinsOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, PenguinsOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(PenguinsOn, HoldingTheGateAndPayingUpEarnsTheTopRank) {
  MinigameBot bot(GetParam());
  bot.enterFromStory("Penguins", "ZovuDate1");
  playPenguins(bot);
  EXPECT_GT(bot.the<GameFlow>().forceEnd, 60);
  const MinigameBot::Rank rank = bot.readRank();
  EXPECT_TRUE(rank.top);
  EXPECT_EQ(rank.letter, "S");
  bot.returnToStory("ZovuDate1");
}

TEST(Penguins, AnIdleReplayEndsByTheClockCountsTheEscapesAndReturnsToTheMenu) {
  MinigameBot bot(Device::Pad);
  bot.enterFromMenu("Penguins");
  bot.readDialog();
  const GameFlow& game = bot.the<GameFlow>();
  bot.until("text \"Penguins Escaped\"", 185);
  EXPECT_GT(game.totalPenguinsEscaped, 55);
  EXPECT_TRUE(game.uiPenguin->active());
  EXPECT_LT(findAll<Transform>().size(), 700u);  // the snow is cleared away
  bot.wait(3);
  EXPECT_EQ(bot.get("Text@Tally/Count/Value.text"), toValue(std::to_string(game.totalPenguinsEscaped)));
  // The roll flashes nothing better than where it lands, and an escape lands below a clean gate.
  const MiniScoreScreen& screen = bot.the<MiniScoreScreen>();
  // Letters are gathered on each step until the roll has ended. The later check asks for a subset,
  // because the roll need not show each of the four letters.
  std::set<std::string> rolled;
  bot.until([&] {
    if (screen.showing()) rolled.insert(screen.shownRank().RankLetter);
    return screen.showing() && screen.Ended;
  });
  const MinigameBot::Rank rank = bot.readRank();
  EXPECT_EQ(rank.index, 3);
  EXPECT_EQ(rank.letter, "A");
  EXPECT_THAT(rolled, testing::IsSubsetOf({"D", "C", "B", "A"}));
  bot.returnToMenu();
}

TEST(Penguins, AHitShovesAPenguinBackAndCountsOnce) {
  MinigameBot bot(Device::Keys);
  GameFlow& game = begin(bot);
  game.makingPenguins = false;
  const PenguinController& penguin = standPenguin(game, 4);
  // The second throw aims at wherever the first one left the penguin. It is shoved back by more
  // than 1 again, but the hit count stays at 1. In both rounds it stands still for the first half
  // second and is walking again a second later.
  for (int hit = 0; hit < 2; ++hit) {
    const Vec3 before = penguin.transform().position();
    throwHandAt(bot, before);
    bot.wait(0.5f);
    EXPECT_FALSE(penguin.escaping);
    bot.wait(1);
    EXPECT_TRUE(penguin.escaping);
    EXPECT_GT(penguin.transform().position().x, before.x + 1);
    EXPECT_EQ(game.hits, 1);
  }
}

TEST(Penguins, MoneyRunsOutAtTheThirdPenguinAndAllThreeWalkOn) {
  MinigameBot bot(Device::Keys);
  GameFlow& game = begin(bot);
  game.makingPenguins = false;
  game.moneyAvailable = true;
  // The distances rise in the order of creation, so the list of who got paid reads from the
  // nearest penguin to the farthest.
  for (const float distance : {3.f, 5.f, 7.f, 9.f}) standPenguin(game, distance);
  bot.press();
  bot.wait(2);
  std::vector<bool> paid;
  for (const PenguinController* penguin : findAll<PenguinController>()) {
    paid.push_back(penguin->gotMoney);
    EXPECT_TRUE(penguin->escaping);
  }
  EXPECT_THAT(paid, testing::ElementsAre(true, true, true, false));
  // Being paid must not count as being hit.
  EXPECT_EQ(game.hits, 0);
}

TEST(Penguins, NobodySlipsOutWhileTheStudentIsBeingPaid) {
  MinigameBot bot(Device::Mouse);
  GameFlow& game = begin(bot);
  // With the maximum at 0 a throw at the student is enough to begin the payment, although no
  // penguin has been hit.
  game.hitMax = 0;
  throwHandAt(bot, game.studentScript->transform().position());
  bot.until([&] { return !game.handsAvailable; }, 2);
  // This one sets off when hands can no longer be thrown, so nothing could stop it. An escape
  // would cost the top rank, which is how the last check would notice it.
  standPenguin(game, 2).speed = 3;
  EXPECT_TRUE(bot.readRank().top);
}

TEST(Penguins, TheLauncherStopsAtHalfARightAngleAndNeedsAMomentBetweenThrows) {
  MinigameBot bot(Device::Keys);
  begin(bot);
  // The second pass starts from the stop at +45 and not from the middle, so the launcher has to
  // cross a full 90 degrees to reach -45.
  for (const int way : {1, -1}) {
    steerLauncher(bot, way);
    bot.wait(2);
    EXPECT_NEAR(launcherDegrees(bot), 45 * way, 2);
  }
  // There is no wait between the presses, so the second and third fall into the pause after the
  // first throw and must launch nothing.
  for (int press = 0; press < 3; ++press) bot.press();
  EXPECT_EQ(findAll<HandProjectile>().size(), 1u);
}

TEST(Penguins, ALegOfNoLengthCountsAsWalked) {
  MinigameBot bot(Device::Keys);
  GameFlow& game = begin(bot);
  // With its collider off the destination cannot notice the penguin by touch, which leaves the
  // measuring of the distance walked as the thing under test.
  game.penguinDestination->object().get<Collider>()->setEnabled(false);
  game.makePenguin();
  Transform& penguin = findAll<PenguinController>().back()->transform();
  // Standing on its own destination leaves the penguin a leg of length zero. A single step later
  // it must be at one of the halfway spots, which shows that the leg was taken as finished.
  penguin.setPosition(game.penguinDestination->position());
  bot.step();
  const auto& spots = bot.the<PenguinCatcher>().penguinHalfwaySpots;
  EXPECT_TRUE(std::ranges::any_of(
      spots, [&](const auto& spot) { return glm::distance(spot->position(), penguin.position()) < 0.1f; }));
}

}  // namespace
}  // namespace mt
