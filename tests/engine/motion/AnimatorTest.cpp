/*
 * Plays animations written as YAML on the fixture's stand and checks the fields they drive, the
 * events they call and the states they pass through. load() puts an animation on one Animator,
 * parameters are then set by name, and step() moves time on by 0.1 s a frame. Expected values are
 * therefore worked out from frame counts, and a state's first frame already counts as 0.1 s.
 */
#include "engine/motion/Animator.h"

#include "MotionFixture.h"

namespace mt {
namespace {

class AnimatorTest : public MotionFixture {
 protected:
  void load(std::string_view yaml) {
    // The component is added once and kept, so a second load() swaps the animation under a running
    // Animator. The name lamp.yaml turns up again in the error messages checked below.
    if (!animator) animator = stand->add<Animator>();
    animator->setAnimation(Animation::parse(Value::parse(yaml, "lamp.yaml")));
  }

  // The initial of the state after each frame.
  std::string states(int frames) {
    // Shows one letter a state, so the states within one test need different initials.
    std::string seen;
    for (int i = 0; i < frames; ++i) {
      step();
      seen += animator->state()[0];
    }
    return seen;
  }

  Ref<Animator> animator;
};

TEST_F(AnimatorTest, KeysDriveFieldsOfChildrenAndLetGoAtTheEnd) {
  load(R"(
states:
  Glow:
    keys:
      Bulb.level: {0: 0, 0.4 InQuad: 8}
      Arm/Bulb.TestLamp.color.g: {0.3: 0.5, 0.4: 0}
      Bulb.label: {0.3: lit}
      Arm.position.y+: {0: 0, 0.4: 2}
      rotation: {0: [0, 0, 0], 0.4: [0, 0, 360]}
      Bulb.active: {0: true, 0.4: false}
)");
  // Halfway, at 0.2 of 0.4 s: InQuad gives 8 * 0.5 * 0.5 = 2, y+ adds 1 to the arm's own 5, and
  // the turn is at 180. Before its first key at 0.3 a number already holds that key's value, so
  // green is 0.5, but a text is left as it was.
  step(2);
  EXPECT_NEAR(lamp->level, 2, tolerance);
  EXPECT_EQ(lamp->color, (Color{1, 0.5f, 1, 1}));
  EXPECT_EQ(lamp->label, "dark");
  EXPECT_NEAR(arm->localPosition().y, 6, tolerance);
  EXPECT_NEAR(stand->transform().localEulerAngles().z, 180, 0.1f);
  step(2);
  EXPECT_EQ(lamp->level, 8);
  EXPECT_EQ(lamp->label, "lit");
  EXPECT_FALSE(lamp->object().active());
  EXPECT_TRUE(animator->finished());
  // Once a state without a loop has finished, the Animator stops writing, and a value set from
  // outside stays.
  lamp->level = 3;
  step();
  EXPECT_EQ(lamp->level, 3);
}

TEST_F(AnimatorTest, EventsFireOnceALapInOrder) {
  load(
      "states: {Spin: {loop: true, length: 0.25, events: {0: Bulb.Note a, 0.1: Bulb.Note b, end: Bulb.Note "
      "c}}}");
  // Two frames reach 0.2 and pass a and b. The third reaches 0.3, beyond the lap of 0.25, so it
  // fires c for the end and a for the new lap, which is then at 0.05.
  step(2);
  EXPECT_EQ(lamp->notes, "ab");
  step();
  EXPECT_EQ(lamp->notes, "abca");
  animator->speed = 0;
  step(3);
  EXPECT_EQ(lamp->notes, "abca");
  animator->speed = 1;
  // Starting at 0.05 skips a at 0, and the next frame, at 0.15, passes b.
  animator->playFrom("Spin", 0.05f);
  step();
  EXPECT_EQ(lamp->notes, "abcab");
}

TEST_F(AnimatorTest, TransitionsFollowConditionsAndExitTimes) {
  load(R"(
parameters: {get money: false, mood: 0, Go: trigger}
states:
  A: {to: [B if get money and mood >= 2]}
  B: {length: 0.3, loop: true, to: [C if not get money at end]}
  C: {length: 0.2, to: A}
  D: {length: 1}
any: [D if Go]
)");
  animator->setBool("get money", true);
  EXPECT_EQ(states(2), "AA");
  animator->setInteger("mood", 2);
  // Four frames of B leave it 0.1 into its second lap. "at end" then waits for that lap to finish,
  // so two more B frames come before C. C lasts its two frames and goes on to A without a
  // condition.
  EXPECT_EQ(states(4), "BBBB");
  animator->setBool("get money", false);
  EXPECT_EQ(states(6), "BBCCAA");
  animator->setTrigger("Go");
  EXPECT_EQ(states(3), "DDD");
  EXPECT_NEAR(animator->stateTime(), 0.3f, tolerance);
  // Parameter names are told apart by case: Go exists, go does not.
  EXPECT_THROW(animator->setTrigger("go"), Error);
}

TEST_F(AnimatorTest, BlendsStartFromThePresentPoseAndRestoreWhatIsNotKeyed) {
  load(R"(
restore: true
parameters: {Up: false}
states:
  Low: {keys: {Bulb.level: 2, Arm.position.y: 1, Bulb.label: low}}
  High: {keys: {Bulb.level: 10}}
  Off: {keys: {Bulb.level: {0: ~, 0.2: 0}}}
any: [High if Up blend 0.4]
)");
  step();
  animator->setBool("Up", true);
  // Halfway through the blend the level is between 2 and 10, at 6. High has no key for the arm, so
  // with restore it heads from 1 back to its own 5 and is at 3.
  step(2);
  EXPECT_TRUE(animator->inTransition());
  EXPECT_NEAR(lamp->level, 6, tolerance);
  EXPECT_NEAR(arm->localPosition().y, 3, tolerance);
  step(3);
  EXPECT_FALSE(animator->inTransition());
  EXPECT_EQ(lamp->label, "dark");
  // Up is cleared first, since the transition from any state would otherwise pull the Animator
  // back to High. The ~ key stands for the present value, so Off runs from 10 to 0 and is at 5
  // after one of its two frames.
  animator->setBool("Up", false);
  animator->play("Off");
  step();
  EXPECT_NEAR(lamp->level, 5, tolerance);
}

TEST_F(AnimatorTest, AWindowThatClosesItselfOpensAgainWhileTheGameIsPaused) {
  load(R"(
parameters: {Close: trigger}
states:
  Open: {keys: {Bulb.level: {0: 0, 0.2: 2}}, to: [Shut if Close]}
  Shut: {length: 0.1, events: {end: [SetActive false, Bulb.Note late]}}
)");
  animator->realTime = true;
  time::setScale(0);
  step(2);
  animator->setTrigger("Close");
  // One frame takes Shut from start to end. Its first event switches the stand off, and the event
  // after it is then dropped, so no note is written.
  step();
  EXPECT_FALSE(stand->active());
  EXPECT_EQ(lamp->notes, "");
  stand->setActive(true);
  // Switched on again, the Animator begins anew in its first state instead of staying in Shut, and
  // the level is at 1, halfway to 2.
  EXPECT_EQ(states(1), "O");
  EXPECT_NEAR(lamp->level, 1, tolerance);
}

TEST_F(AnimatorTest, SwappingTheAnimationKeepsParametersAndState) {
  load("{parameters: {On: false}, states: {A: {to: B if On}, B: {keys: {Bulb.level: 1}}}}");
  animator->setBool("On", true);
  step();
  // B and On are kept by name, although both stand in other places in the new text. Had On gone
  // back to its default of false, B would have moved on to A.
  load(
      "{parameters: {Other: 3, On: false}, states: {C: {}, A: {}, B: {keys: {Bulb.level: 2}, to: A if not "
      "On}}}");
  EXPECT_EQ(states(2), "BB");
  EXPECT_EQ(lamp->level, 2);
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{lop: true}", "loop"},
      {"{loop: true}", "needs a length"},
      {"{to: Nowhere}", "Nowhere"},
      {"{to: A if Opne}", "Open"},
      {"{keys: {Blub.level: 1}}", "Bulb"},
      {"{keys: {Bulb.levle: 1}}", "level"},
      {"{keys: {Arm.TestLamp.level: 1}}", "has no TestLamp"},
      {"{keys: {Bulb.level: high}}", "number"},
      {"{keys: {Bulb.level: {1: 0, 0.5: 1}}}", "must rise"},
      {"{keys: {Bulb.level: {1 Wobbly: 0}}}", "Wobbly"},
      {"{events: {0: Bulb.Nope}}", "Note"},
      {"{length: 1, events: {2: Bulb.Note a}}", "after the state's end"},
  };
  for (const auto& [state, hint] : cases) {
    // The state lands on the third line of the text, which is why each message must start with
    // lamp.yaml:3. A misspelt name is answered with the right one as a hint.
    const auto loading = [&] { load(fmt::format("parameters: {{Open: false}}\nstates:\n  A: {}", state)); };
    EXPECT_THAT(loading, testing::ThrowsMessage<ContentError>(
                             testing::AllOf(testing::StartsWith("lamp.yaml:3: "), testing::HasSubstr(hint))))
        << state;
  }
}

}  // namespace
}  // namespace mt
