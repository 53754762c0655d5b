/*
 * Repairs the radio through a bot whose Repairer moves the hand, carries parts to the radio and
 * presses its switch. Whole games check the rank, the lights and the way back to the story or
 * menu. Smaller tests look at one part or one press at a time. Gravity belongs to the whole engine
 * and this scene changes it, so several tests check that it is put back.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Cursor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "minigames/radio/ItemPickup.h"
#include "minigames/radio/RadioHandsController.h"
#include "minigames/radio/RadioZone.h"
#include "shell/kit/Shakes.h"
#include "state/Run.h"
#include "state/records/Ririrod.h"
#include "support/bots/RadioBot.h"

namespace mt {
namespace {

Vec3 placeOf(const char* name) { return findObject(name)->transform().position(); }

// Leaves the scene just entered, with no part fitted and the switch not yet pressed.
Repairer begin(MinigameBot& bot) {
  bot.enterFromStory("Radio", "RaduviDate1");
  return Repairer(bot);
}

TEST(RadioRank, DropsAtThirtyAndSixtySeconds) {
  // The limits themselves belong to the lower rank: 29.9 seconds still gives 6, while 30 gives 5
  // and 60 gives 4.
  for (const auto& [time, rank] : {std::pair{29.9f, 6}, {30.f, 5}, {59.9f, 5}, {60.f, 4}})
    EXPECT_EQ(radioRank(time), rank) << time;
}

class RadioOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, RadioOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(RadioOn, AQuickRepairEarnsTheTopRankAndTheDateGoesOn) {
  MinigameBot bot(GetParam());
  bot.enterFromStory("Radio", "RaduviDate1");
  playRadio(bot);
  EXPECT_TRUE(findObject("LedGreen"));
  EXPECT_TRUE(bot.readRank(10).top);
  EXPECT_EQ(physics::gravity(), physics::defaultGravity);
  bot.returnToStory("RaduviDate1");
}

TEST_P(RadioOn, AnEarlyPressGivesTheHandBackAndASlowReplayReturnsToTheMenu) {
  MinigameBot bot(GetParam());
  bot.enterFromMenu("Radio");
  Repairer hand(bot);
  // No part is in yet, so the press leads to the block about missing parts and the red light. The
  // hand must work again afterwards, or the parts could not be fitted further down.
  hand.switchOn();
  EXPECT_TRUE(bot.holds("block MISSING"));
  EXPECT_TRUE(findObject("LedRed"));
  bot.readDialog();
  // These 55 seconds and the time taken by the repair bring the total past 60, which makes the
  // rank index 4.
  bot.wait(55);
  EXPECT_TRUE(findObject("LedBlank"));
  hand.fitAllParts();
  EXPECT_TRUE(findObject("Switch/Prompt"));
  hand.switchOn();
  EXPECT_EQ(bot.readRank(10).index, 4);
  bot.returnToMenu();
}

TEST(Radio, GumSticksMetalSparksAndAPartTakenOutStillCounts) {
  MinigameBot bot(Device::Mouse);
  Repairer hand = begin(bot);
  hand.putIn("wire");
  EXPECT_TRUE(findObject("spark"));
  // Taking the wire out again ends the sparks, but the zone goes on counting it as fitted.
  hand.carry("wire", {0.37f, 0.1f, 0});
  bot.wait(2);
  EXPECT_GT(placeOf("wire").x, 0.2f);
  EXPECT_TRUE(bot.the<RadioZone>().wire);
  EXPECT_FALSE(findObject("spark"));

  hand.putIn("gum");
  const Vec3 stuckAt = placeOf("gum");
  hand.carry("gum", {-0.3f, 0.1f, -0.2f});
  // The comparison is exact because gum that has been put in must not move at all when the hand
  // tries to carry it off.
  EXPECT_EQ(placeOf("gum"), stuckAt);
  EXPECT_FALSE(bot.the<RadioZone>().radioReady);
}

TEST(Radio, ACarriedCoconutShakesTheViewAndWhatLeavesTheBenchComesBack) {
  MinigameBot bot(Device::Mouse);
  Repairer hand = begin(bot);
  hand.putIn("coconut");
  EXPECT_FLOAT_EQ(bot.the<screenShake>().shakeAmount, 0.02f);
  EXPECT_FALSE(findObject("coconut")->get<ItemPickup>()->coconutArmed);
  // This spot lies beyond the bench. Within a second the clip must be back close to a fixed place
  // on it.
  hand.carry("paper clip", {0.68f, 0, 0.1f});
  bot.wait(1);
  EXPECT_LT(glm::distance(placeOf("paper clip"), Vec3(0, 0, -0.16f)), 0.12f);
}

TEST(Radio, ASecondPressDoesNotStartASecondEnding) {
  MinigameBot bot(Device::Pad);
  Repairer hand = begin(bot);
  hand.fitAllParts();
  hand.switchOn();
  bot.wait(1);
  // Goes straight to the method, a second after the hand's own press, while the first ending is
  // still under way.
  bot.the<RadioZone>().powerButton();
  bot.until([&] { return bot.ranked(); });
  EXPECT_FALSE(findObject("Static")->get<AudioSource>()->isPlaying());
  physics::setGravity({0, -1, 0});  // a second ending would put it back
  bot.wait(3);
  EXPECT_EQ(physics::gravity().y, -1);
}

TEST(Radio, ThePauseMenuHasACursorAndLeavingByItRestoresGravity) {
  MinigameBot bot(Device::Mouse);
  begin(bot);
  // Both are asserted first, because the later checks would mean nothing if the cursor were
  // already visible or gravity already at its default.
  ASSERT_FALSE(cursor::visible());
  ASSERT_NE(physics::gravity(), physics::defaultGravity);
  bot.run("click MenuButton \n wait 0.5");
  EXPECT_TRUE(cursor::visible());
  bot.run("click Resume \n wait 0.5");
  EXPECT_FALSE(cursor::visible());
  bot.run("scene MainMenu");
  EXPECT_EQ(physics::gravity(), physics::defaultGravity);
}

TEST(Radio, ALongCarryGathersNoSpeedAndLettingGoUnderThePauseMenuDrops) {
  MinigameBot bot(Device::Pad);
  Repairer hand = begin(bot);
  hand.pickUp("wire");
  bot.wait(3);
  const ItemPickup& wire = *findObject("wire")->get<ItemPickup>();
  ASSERT_TRUE(wire.holding);
  // Gravity goes on pulling at a part that is held. If the speed piled up over the three seconds,
  // the part would shoot away when released.
  EXPECT_LT(glm::length(wire.object().get<Rigidbody>()->velocity), 0.5f);
  bot.run("pad start \n wait 0.5");
  // The button is let go while the game is paused, and nothing is released after it resumes. The
  // part must still notice that it is no longer held.
  bot.hold(false);
  bot.run("wait 0.5 \n pad start \n wait 0.5");
  EXPECT_FALSE(wire.holding);
}

TEST(Radio, AFailedPressDoesNotPutOutTheGreenLightThatFollowsIt) {
  MinigameBot bot(Device::Keys);
  begin(bot);
  RadioZone& radio = bot.the<RadioZone>();
  radio.powerButton();
  ASSERT_TRUE(findObject("LedRed"));
  // Setting the flag by hand skips the fitting, so the second press comes while the red light of
  // the first is still on. The wait that follows gives the end of the red light time to come
  // round, and it must leave the green one alone.
  radio.radioReady = true;
  radio.powerButton();
  bot.wait(1.5f);
  EXPECT_TRUE(findObject("LedGreen"));
}

TEST(Radio, TheHandWearsThePlayersSkin) {
  MinigameBot bot(Device::Mouse);
  currentRun::dad().partArray = {{"slim", "bod", PartDTO::ColorToArray(colors::teal)}};
  begin(bot);
  EXPECT_EQ(bot.the<RadioHandsController>().handMesh->material->color(), colors::teal);
}

TEST(Radio, SparksShrinkWithUseButNeverAway) {
  MinigameBot bot(Device::Keys);
  begin(bot);
  for (int burst = 0; burst < 20; ++burst) {
    bot.wait(2);
    bot.key("Space");
  }
  // After twenty bursts the size must rest exactly on its lower limit of a quarter, and not merely
  // somewhere above zero.
  EXPECT_THAT(findObject("spark")->transform().localScale().x, testing::FloatEq(0.25f));
}

}  // namespace
}  // namespace mt
