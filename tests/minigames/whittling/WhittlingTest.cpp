/*
 * Carves sticks with a bot that opens the knife and strokes it along the wood. Full games make the
 * eight props and return to the story or the menu. The other tests look at single strokes, at
 * turning the stick, and at the knife being shut or put away at awkward moments. What is left to
 * carve is read from the hp of the stick's zones, and a stick is finished when these are used up.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "minigames/whittling/KnifeController.h"
#include "minigames/whittling/RDWGameController.h"
#include "minigames/whittling/WhittleWoodController.h"
#include "minigames/whittling/WhittleZone.h"
#include "narrative/StoryFlowchart.h"
#include "support/bots/WhittlingBot.h"

namespace mt {
namespace {

using testing::ElementsAre;

// Gets past the opening and returns with the knife open, ready for strokes.
WhittleWoodController& begin(MinigameBot& bot) {
  bot.enterFromStory("Whittling", "RevoviDate2");
  openWhittlingKnife(bot);
  return bot.the<WhittleWoodController>();
}

// Lists the strokes each zone still needs, in the order of the stick's zones. An hp below zero
// counts as none left.
std::vector<int> strokesLeft(const WhittleWoodController& stick) {
  std::vector<int> left;
  for (const auto& zone : stick.whittleZones) left.push_back(std::max(zone->hp, 0));
  return left;
}

class WhittlingOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, WhittlingOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(WhittlingOn, AllEightAreCarvedAndTheDateGoesOn) {
  MinigameBot bot(GetParam());
  bot.enterFromStory("Whittling", "RevoviDate2");
  playWhittling(bot);
  // Each prop has a story block of its own, and each must have run exactly once, so none was
  // skipped or made twice.
  for (int prop = 1; prop <= 8; ++prop)
    EXPECT_EQ(StoryFlowchart::current()->executionCount(fmt::format("REVOVI{}", prop)), 1) << prop;
  EXPECT_EQ(bot.get("Text@Made/Value.text"), toValue(std::string("8")));
  EXPECT_TRUE(findAll<WoodChip>().empty());
  EXPECT_EQ(physics::gravity().y, -9);
  bot.returnToStory("RevoviDate2");
  EXPECT_EQ(physics::gravity().y, -50);
}

TEST_P(WhittlingOn, TheStickTurnsOnlyWhileItIsHeld) {
  MinigameBot bot(GetParam());
  const Transform& wood = *begin(bot).woodObj;
  const Quat before = wood.rotation();
  // The list is indexed by the value of the device, so its order has to match the enum: touch,
  // mouse, keys, pad.
  bot.run(std::array{"hold finger 0.46 0.5\nwait 0.4\nrelease finger",
                     "hold mouse 0.46 0.5\nwait 0.4\nrelease mouse",
                     "hold key Left\nwait 0.4\nrelease key Left",
                     "stick leftx 1\nwait 0.4\nstick leftx 0"}[int(GetParam())]);
  const Quat after = wood.rotation();
  EXPECT_GT(angleBetween(before, after), 20);
  bot.wait(0.5f);
  // Compared exactly, since a stick that is let go must stop at once and not glide to a halt.
  EXPECT_EQ(wood.rotation(), after);
}

TEST(Whittling, AReplayReturnsToTheMenu) {
  MinigameBot bot(Device::Mouse);
  bot.enterFromMenu("Whittling");
  playWhittling(bot);
  bot.returnToMenu();
}

TEST(Whittling, OnlyAPushedUpstrokeCutsAndOnlyWhereTheChainHasReached) {
  MinigameBot bot(Device::Keys);
  const WhittleWoodController& stick = begin(bot);
  // A downstroke only brings the knife back to the bottom. It must not cut either.
  strokeKnife(bot, false);
  bot.holdKey("Up");  // too short to reach the wood: the rest of the way it drifts
  bot.holdKey("Up", false);
  bot.wait(4);
  EXPECT_THAT(strokesLeft(stick), ElementsAre(2, 2, 2, 2, 2));
  strokeKnife(bot, false);
  strokeKnife(bot, true);
  // The first full upstroke takes just the first zone from 2 to 1. The next one finishes that zone
  // and also gets to its neighbour, while the three beyond stay at 2.
  EXPECT_THAT(strokesLeft(stick), ElementsAre(1, 2, 2, 2, 2));
  EXPECT_EQ(findAll<WoodChip>().size(), 1u);
  strokeKnife(bot, false);
  strokeKnife(bot, true);
  EXPECT_THAT(strokesLeft(stick), ElementsAre(0, 1, 2, 2, 2));
}

TEST(Whittling, TheKnifeStaysShutThroughTheOpening) {
  MinigameBot bot(Device::Keys);
  bot.enterFromStory("Whittling", "RevoviDate2");
  bot.readDialog();
  while (!bot.holds("text \"Away from the thumb!\"")) bot.press();
  bot.wait(5);
  // The presses that skip through the lines must not open the knife as well, so its state has to
  // be 0 still when the prompt appears.
  EXPECT_EQ(bot.the<KnifeController>().knifeState, 0);
  EXPECT_TRUE(bot.holds("text \"Press Space to open the knife\""));
}

TEST(Whittling, AKnifeThatWasPutAwayWhileHeldComesBackFreeForTheBigSeventhStick) {
  MinigameBot bot(Device::Mouse);
  const WhittleWoodController& stick = begin(bot);
  // With five already made, the stick finished below is the sixth and the one after it the
  // seventh, whose zones need 5 strokes and not 2.
  stick.gameController->totalMadeInt = 5;
  bot.run("hold mouse 0.7 0.5");
  // Finishes the stick at once while the mouse button still holds the knife.
  for (const auto& zone : stick.whittleZones) zone->hp = 0;
  bot.until("block REVOVI1");
  // The button is released while the knife is away, and it must not come back believing that it is
  // still held.
  bot.releaseMouse();
  EXPECT_FALSE(stick.knifeController->holding);
  bot.readUntil([&] { return bot.holds("text Wand!"); });
  // The zones belong to the new stick only when the reset is over.
  bot.until([&] { return !stick.gonnaReset; });
  EXPECT_THAT(strokesLeft(stick), ElementsAre(5, 5, 5, 5, 5));
}

}  // namespace
}  // namespace mt
