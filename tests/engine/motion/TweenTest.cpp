/*
 * Checks the easing curves by themselves, then runs tweens on the fixture's arm, lamp and stand in
 * frames of 0.1 s. Each test starts tweens, steps the frames and compares the fields with values
 * worked out from the time passed. The later tests cover how tweens end: by time, by cancelling,
 * by the loss of their target, or with a callback that throws.
 */
#include "engine/motion/Tween.h"

#include "MotionFixture.h"

namespace mt {
// Registered here and not in the header, which AnimatorTest.cpp includes as well. The fixture's
// scene text names TestLamp, so the type has to be known before the scene loads.
REGISTER_COMPONENT(TestLamp);

namespace {

using TweenTest = MotionFixture;

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const EnumName& entry : namesOf(Ease{})) {
    const Easing easing{Ease(entry.value)};
    EXPECT_EQ(easing(-1), 0) << entry.name;
    EXPECT_EQ(easing(2), 1) << entry.name;
    // Step is a jump by nature, so it is held to the two ends but not to the smoothness check.
    if (easing.ease == Ease::Step) continue;
    for (float t = 0; t < 1; t += 0.001f)
      ASSERT_NEAR(easing(t), easing(t + 0.001f), 0.05f) << entry.name << t;
  }
}

TEST(Ease, KnownPoints) {
  // Worked by hand: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, OutSine at a third is sin(30°) = 0.5,
  // and OutBack with 2 is 1 - 3 * 0.125 + 2 * 0.25 = 1.125.
  const struct {
    Easing easing;
    float at, value;
  } cases[] = {{Ease::InQuad, 0.5f, 0.25f},        {Ease::OutCubic, 0.5f, 0.875f},
               {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::OutSine, 1 / 3.f, 0.5f},
               {{Ease::OutBack, 2}, 0.5f, 1.125f}, {Ease::OutBounce, 1 / 2.75f, 1},
               {Ease::OutElastic, 0.15f, 1.354f},  {Ease::Step, 0.9f, 0}};
  for (const auto& c : cases) EXPECT_NEAR(c.easing(c.at), c.value, 1e-3) << int(c.easing.ease);
}

TEST_F(TweenTest, StartsFromWhereTheDelayLeftItAndCompletesOnceOnTime) {
  int completions = 0;
  const Tween tween = tween::move(*arm, {20, 0, 0}, 0.4f).delay(0.25f).onComplete([&] { ++completions; });
  step(2);
  // Moved while the delay still runs, so the tween must start from 12. At 0.4 s it is 0.15 into
  // its 0.4, which gives 12 + 8 * 0.375 = 15. It ends at 0.65, so the sixth frame is too early and
  // the seventh finishes it.
  arm->setPosition({12, 0, 0});
  step(2);
  EXPECT_NEAR(arm->position().x, 15, tolerance);
  step(2);
  EXPECT_FALSE(tween.done());
  step();
  EXPECT_TRUE(tween.done());
  // The target of 20 was a world position; the stand is at x 10, which leaves 10 locally.
  EXPECT_EQ(arm->localPosition(), Vec3(10, 0, 0));
  step(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsRestartAndPingPongsReturn) {
  const auto levels = [&](Tween tween) {
    std::vector<int> seen;
    // The limit of eight frames ends the watch on a tween that goes on for good. Cancelling and
    // clearing the level then gives the next case a clean start.
    while (!tween.done() && seen.size() < 8) {
      step();
      seen.push_back(roundToInt(lamp->level));
    }
    tween.cancel();
    lamp->level = 0;
    return seen;
  };
  // Time left over at the end of a lap carries on into the next: the third frame is at 0.3, so
  // 0.05 into the second lap, and reads 1. Starting each lap afresh at 0 would lose that.
  EXPECT_EQ(levels(tween::field(*lamp, "level", 5, 0.25f).loop(2)), (std::vector{2, 4, 1, 3, 5}));
  EXPECT_EQ(levels(tween::field(*lamp, "level", 2, 0.2f).pingPong(1)), (std::vector{1, 2, 1, 0}));
  EXPECT_EQ(levels(tween::field(*lamp, "level", 2, 0.2f).pingPong()), (std::vector{1, 2, 1, 0, 1, 2, 1, 0}));
  EXPECT_EQ(levels(tween::field(*lamp, "level", 7, 0)), (std::vector{7}));
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameIsPaused) {
  time::setScale(0);
  lamp->color = colors::coral;
  tween::field(*lamp, "level", 1, 0.2f);
  tween::field(*lamp, "color.a", 0, 0.2f).realTime();
  step(2);
  EXPECT_EQ(lamp->level, 0);
  EXPECT_EQ(lamp->color, colors::coral.withAlpha(0));
  // A text can't be tweened, and a plain number has no x part; both throw when the tween is made.
  EXPECT_THROW(tween::field(*lamp, "label", 1, 1), Error);
  EXPECT_THROW(tween::field(*lamp, "level.x", 1, 1), Error);
}

TEST_F(TweenTest, CancelledAndOrphanedTweensNeverComplete) {
  const auto fail = [] { ADD_FAILURE(); };
  tween::moveLocalAxis(*arm, 0, 10, 1).onComplete(fail);
  const Tween orphan = tween::field(*lamp, "level", 1, 1).onComplete(fail);
  // The callback is tied to the lamp while the tween belongs to the stand. With the lamp destroyed
  // the scale still reaches 2, but the callback is not called.
  tween::scale(stand->transform(), Vec3(2), 1).onComplete(*lamp, fail);
  step(3);
  // Cancelling leaves the arm where three frames took it, at x 3, with no jump to the end or back
  // to the start.
  tween::cancel(arm->object());
  lamp->object().destroy();
  step(10);
  EXPECT_TRUE(same(arm->localPosition(), Vec3(3, 5, 0)));
  EXPECT_TRUE(orphan.done());
  EXPECT_EQ(stand->transform().localScale(), Vec3(2));
}

TEST_F(TweenTest, ACallbackMayStartTweensOrThrow) {
  // A hundred new tweens join in the middle of the update, and the callback then throws. The new
  // ones must survive both and take their first step in the next frame, which brings the level to
  // 2. The error ends up in the log and does not stop the frame.
  tween::scale(*arm, {}, 0.1f).onComplete([&] {
    for (int i = 0; i < 100; ++i)
      tween::value(*lamp, 0.f, 4.f, 0.2f, [&](float level) { lamp->level = level; });
    throw Error("blown");
  });
  step(2);
  EXPECT_NEAR(lamp->level, 2, tolerance);
  EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("blown")));
}

// Waits at the co_await until the tween is finished, then leaves a note. The pointers are copied
// into the coroutine, but what they point to has to outlive the wait.
Sequence swing(Transform* arm, TestLamp* lamp) {
  co_await tween::rotateLocal(*arm, {0, 0, 350}, 0.2f);
  lamp->Note("there");
}

TEST_F(TweenTest, ASequenceWaitsForTheShortestTurn) {
  lamp->start(swing(arm, lamp));
  step();
  // Turning to 350 goes 10 degrees backwards rather than 350 forwards, so halfway is 355.
  EXPECT_NEAR(arm->localEulerAngles().z, 355, 0.01f);
  EXPECT_EQ(lamp->notes, "");
  step(2);
  EXPECT_EQ(lamp->notes, "there");
}

TEST_F(TweenTest, OverlappingTurnsAddUpAndShakesLeaveNoTrace) {
  for (int i = 0; i < 3; ++i) {
    tween::rotateBy(*arm, {0, 90, 0}, 0.4f, Ease::OutQuad);
    tween::shake(*arm, {1, 0, 1}, 0.4f);
    tween::punch(*arm, {1, 0, 0}, 0.4f);
    step();
    // Only the shake moves z, so this shows that it is at work while the punch and the turn run
    // beside it.
    EXPECT_NE(arm->localPosition().z, 0);
  }
  step(4);
  // Three turns of 90 started a frame apart add up to 270, since each adds its own share and none
  // overwrites the angle.
  EXPECT_NEAR(arm->localEulerAngles().y, 270, 0.01f);
  EXPECT_TRUE(same(arm->localPosition(), Vec3(0, 5, 0)));
}

}  // namespace
}  // namespace mt
