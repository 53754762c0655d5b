/*
 * Plays the gargoyle repair, in which three pieces are lifted, turned and stacked in order against
 * the clock. The tests wait for the repair to begin, then use liftPiece() and offerPiece(), or
 * fit() for both, and look at whether the piece locked or went back to startPos. Others drive
 * GargMover's cursor or a piece directly. The pieces lock only in turn, gPiece1 first, so a test
 * that fits several has to keep that order.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "minigames/frame/ClockText.h"
#include "support/bots/GargoyleBot.h"
#include "tilegames/gargoyle/GargManager.h"
#include "tilegames/gargoyle/GargMover.h"
#include "tilegames/gargoyle/GargPiece.h"

namespace mt {
namespace {

GargManager& begin(MinigameBot& bot) {
  bot.enterFromStory("Gargoyle", "ZazeveDate1");
  return awaitRepair(bot);
}

// Lifts a piece and offers it, and expects it to lock. That holds only for the piece whose turn it
// is.
void fit(MinigameBot& bot, GargPiece& piece) {
  liftPiece(bot, piece);
  offerPiece(bot, piece);
  EXPECT_TRUE(piece.isLocked) << piece.name();
}

TEST(GargRules, ToleranceSnappingRankAndClock) {
  // The limit lies between 133 and 136 degrees of yaw. The third case is refused because its roll
  // of 180 turns the piece upside down.
  EXPECT_TRUE(facesTheRightWay(fromEuler({0, 136, 0})));
  EXPECT_FALSE(facesTheRightWay(fromEuler({0, 133, 0})));
  EXPECT_FALSE(facesTheRightWay(fromEuler({0, 180, 180})));
  // Each result is the turn to add to the yaw: 44 - 44 is 0, 46 + 44 is 90 and 315 - 45 is 270.
  // Exactly halfway goes back, and 350 is left where it is.
  const float snaps[][2] = {{44, -44}, {45, -45}, {46, 44}, {315, -45}, {350, 0}};
  for (const auto& [yaw, snap] : snaps) EXPECT_EQ(snapToQuarter(yaw), snap) << yaw;
  // The top rank needs less than 30, so 30 itself is already rank 3.
  EXPECT_EQ(repairRank(29.9f), 4);
  EXPECT_EQ(repairRank(30), 3);
  // The clock drops fractions of a second, and shows a time below zero as 0:00.
  EXPECT_EQ(clockText(65.9f), "1:05");
  EXPECT_EQ(clockText(-2), "0:00");
}

class GargoyleOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, GargoyleOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(GargoyleOn, AQuickRepairEarnsTheTopRankAndTheDateGoesOn) {
  MinigameBot bot(GetParam(), 1 + int(GetParam()));
  bot.enterFromStory("Gargoyle", "ZazeveDate1");
  playGargoyle(bot);
  const GargManager& game = bot.the<GargManager>();
  // The stack grows from the bottom in steps of 0.54: -1.5, -0.96 and -0.42.
  float height = -1.5f;
  for (const auto& piece : {game.gPiece1, game.gPiece2, game.gPiece3}) {
    EXPECT_LT(glm::distance(piece->transform().position(), Vec3(0, height, 0)), 0.001f);
    height += 0.54f;
  }
  EXPECT_FALSE(game.SelectCursorParent->active());
  EXPECT_TRUE(bot.readRank().top);
  bot.returnToStory("ZazeveDate1");
  // The lock must be gone in the story, where the pointer is needed again.
  EXPECT_EQ(cursor::lock(), cursor::Lock::None);
}

TEST(Gargoyle, RunningOutOfTimeLeadsBackToTheDateOrTheMenu) {
  MinigameBot bot(Device::Touch);
  // A piece is still in hand when the time runs out, which must not hold up the ending.
  liftPiece(bot, *begin(bot).gPiece2);
  EXPECT_EQ(bot.readRank(100).index, 2);
  EXPECT_FALSE(bot.holds("text \"Try it\""));
  bot.returnToStory("ZazeveDate1");

  bot.enterFromMenu("Gargoyle");
  awaitRepair(bot);
  EXPECT_EQ(bot.readRank(100).index, 2);
  bot.returnToMenu();
}

TEST(Gargoyle, APieceOutOfTurnOrUpsideDownGoesBackToItsPlace) {
  MinigameBot bot(Device::Keys);
  GargManager& game = begin(bot);
  // Each case has one fault: the third piece is upright but comes too early, and the first is in
  // turn but upside down.
  for (const auto& [piece, upright] : {std::pair(game.gPiece3, true), std::pair(game.gPiece1, false)}) {
    liftPiece(bot, *piece);
    offerPiece(bot, *piece, upright);
    EXPECT_FALSE(piece->isLocked || piece->selected);
    EXPECT_LT(glm::distance(piece->transform().position(), piece->startPos), 0.001f);
    // The cursor stays on the piece that was sent back, so it can be picked up again at once.
    EXPECT_EQ(bot.the<GargMover>().GotPiece, &piece->object());
  }
}

TEST(Gargoyle, TheCursorStartsOnTheHeadAndSkipsWhatIsFitted) {
  MinigameBot bot(Device::Keys);
  GargManager& game = begin(bot);
  const auto after = [&](const char* keys) {
    std::string visited;
    for (const std::string& key : split(keys, " ")) {
      bot.key(key);
      // The last character of the object's name is its number, so the cursor's path reads as a row
      // of digits.
      visited += bot.the<GargMover>().GotPiece->name.back();
    }
    return visited;
  };
  EXPECT_EQ(bot.the<GargMover>().GotPiece, &game.gPiece3->object());
  // From 3, Up stays on 3 and Down goes to 2. Right counts down and goes round from 1 to 3, and
  // Left counts up and goes round from 3 to 1, whereas Up and Down stop at the ends.
  EXPECT_EQ(after("Up Down Up Right Right Down Right Left Left Left"), "3232113123");
  fit(bot, *game.gPiece1);
  // With piece 1 fitted only 2 and 3 remain, so each press goes to the other one.
  EXPECT_EQ(after("Left Right Right Left"), "2323");
  fit(bot, *game.gPiece2);
  EXPECT_EQ(after("Left Right Down"), "333");
}

TEST(Gargoyle, AFlickFlipsButPickingUpDoesNotAndQuickFlipsAddUp) {
  MinigameBot bot(Device::Mouse);
  GargPiece& piece = *begin(bot).gPiece2;
  // Remembered rather than assumed, as the checks need only know whether the piece was turned over
  // from here.
  const float up = piece.Child->up().y;
  liftPiece(bot, piece);
  EXPECT_NEAR(piece.Child->up().y, up, 0.001f);
  const Vec2 at = Vec2(Camera::main()->worldToScreen(piece.startPos)) + Vec2(0, 130);
  bot.point(at);
  bot.wait(0.3f);
  EXPECT_NEAR(piece.Child->up().y, -up, 0.001f);
  // Three quick flips from the turned state bring the piece upright again. If one were lost while
  // another was still moving, it would end upside down.
  for (int i = 0; i < 3; ++i) bot.click(at, 1);
  bot.wait(0.3f);
  EXPECT_NEAR(piece.Child->up().y, up, 0.001f);
}

TEST(Gargoyle, RestartBeginsAgainAtThePlinth) {
  MinigameBot bot(Device::Pad);
  fit(bot, *begin(bot).gPiece1);
  bot.run("call GargManager.Restart \n wait 0.5");
  // The restart builds the game anew, so the manager and its pieces are fetched again and not kept
  // from before.
  GargManager& game = awaitRepair(bot);
  fit(bot, *game.gPiece1);
  EXPECT_NEAR(game.gPiece1->transform().position().y, -1.5f, 0.001f);
}

TEST(Gargoyle, APieceHasOneMoveAtATimeAndNoneAtRest) {
  MinigameBot bot(Device::Keys);
  GargPiece& piece = *begin(bot).gPiece1;
  EXPECT_FALSE(tween::running(piece.object()));

  // Left running, the lift would go on writing its own positions.
  piece.gargSelected();
  piece.gargReturn();
  float furthest = 0;
  // Keeps the greatest distance over every move, so that a brief jump counts even if the piece is
  // back in place by the end.
  const auto watch = piece.transform().moved.subscribe(
      [&] { furthest = std::max(furthest, glm::distance(piece.transform().position(), piece.startPos)); });
  bot.wait(0.5f);
  EXPECT_LT(furthest, 0.001f);
  EXPECT_FALSE(tween::running(piece.object()));
}

TEST(Gargoyle, ASceneCanTurnAndFlipAPieceItself) {
  MinigameBot bot(Device::Keys);
  GargPiece& piece = *begin(bot).gPiece1;
  const auto after = [&](const char* message) {
    piece.object().send(message);
    bot.wait(0.3f);
    return piece.Child->forward();
  };
  const Vec3 first = after("StartTurnLeft");
  // The y of the cross product of two level directions is 1 only for a quarter turn, so this
  // checks both its size and its sense.
  EXPECT_NEAR(glm::cross(first, after("StartTurnLeft")).y, 1, 0.001f);
  // Two turns left and one right leave one left, which is the first direction again.
  EXPECT_NEAR(glm::dot(first, after("StartTurnRight")), 1, 0.001f);
  const float up = piece.Child->up().y;
  after("StartFlip");
  EXPECT_NEAR(piece.Child->up().y, -up, 0.001f);
}

}  // namespace
}  // namespace mt
