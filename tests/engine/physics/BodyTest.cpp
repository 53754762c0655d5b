/*
 * Loads small scenes from text, steps the physics and checks where bodies end up, how fast they
 * move and what their Witness noted. The numbers rest on steps of 0.02 s and a default gravity of
 * -50, so 25 steps are half a second. Scenes are loaded before bodies are fetched or gravity is
 * changed, because a new scene brings new objects and the default gravity back.
 */
#include "PhysicsFixture.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace mt {
REGISTER_COMPONENT(Witness);

namespace {

using BodyTest = PhysicsFixture;
using testing::ElementsAre;

// A box 1 high centred at -0.5, so its top is at y 0 and resting heights can be read off directly.
const std::string ground = "- {name: Ground, position: [0, -0.5, 0], BoxCollider: {size: [100, 1, 100]}}\n";

TEST_F(BodyTest, ACompoundFallsSleepsAndWakesWhenTheGroundGoes) {
  scenes::loadText(ground + R"(
- name: Table
  position: [0, 4, 0]
  Rigidbody: {}
  Witness: {}
  children:
    - {name: Left, position: [-1, -1, 0], BoxCollider: {}}
    - {name: Right, position: [1, -1, 0], MeshCollider: {model: block}}
)");
  step(200);
  // The two colliders belong to the body of their parent and hang 1 below it. With half a block
  // under their centres the table rests at 1.5.
  EXPECT_NEAR(the("Table").position().y, 1.5f, 0.03f);
  EXPECT_TRUE(the<Rigidbody>("Table").isSleeping());
  EXPECT_THAT(the<Witness>("Table").seen, testing::Contains("hit Ground"));
  EXPECT_NEAR(the<Witness>("Table").normal.y, 1, 0.01f);

  // A sleeping body has to notice that its support is gone. Half a second of falling at 50 gives
  // -25; the margin of 1.1 allows for about one step, which is worth 1.
  findObject("Ground")->setActive(false);
  step(25);
  EXPECT_NEAR(the<Rigidbody>("Table").velocity.y, -25, 1.1f);
  EXPECT_EQ(the<Witness>("Table").seen.back(), "part Ground");
}

TEST_F(BodyTest, PushesFollowMassDragAndConstraints) {
  // Each case names the body's settings, one push and the velocity and spin expected 25 steps
  // later. A force acts for a single step: 100 / 0.1 * 0.02 = 20. A drag of 1 leaves about 10 *
  // e^-0.5 = 6.1. A ball of mass 1 and radius 0.5 has an inertia of 0.4 * 0.25 = 0.1, so 0.2 of
  // torque impulse gives a spin of 2.
  const struct {
    const char* settings;
    void (*push)(Rigidbody&);
    Vec3 velocity, spin;
  } cases[] = {
      {"mass: 2",
       [](Rigidbody& body) {
         body.addImpulse({4, 0, 0});
       },
       {2, 0, 0},
       {}},
      {"mass: 0.1",
       [](Rigidbody& body) {
         body.addForce({0, 0, 100});
       },
       {0, 0, 20},
       {}},
      {"drag: 1", [](Rigidbody& body) { body.velocity.x = 10; }, {6.1f, 0, 0}, {}},
      {"freezePosition: [true, false, false]",
       [](Rigidbody& body) {
         body.addImpulse({1, 1, 0});
       },
       {0, 1, 0},
       {}},
      {"isKinematic: true",
       [](Rigidbody& body) {
         body.addImpulse({1, 0, 0});
       },
       {},
       {}},
      {"mass: 1",
       [](Rigidbody& body) {
         body.addTorqueImpulse({0, 0.2f, 0});
       },
       {},
       {0, 2, 0}},
      {"maxAngularVelocity: 1",
       [](Rigidbody& body) {
         body.addTorqueImpulse({5, 0, 0});
       },
       {},
       {1, 0, 0}},
  };
  for (const auto& c : cases) {
    scenes::loadText(fmt::format(
        "- {{name: Ball, SphereCollider: {{}}, Rigidbody: {{useGravity: false, angularDrag: 0, {}}}}}",
        c.settings));
    auto& body = the<Rigidbody>("Ball");
    // The body is put to sleep first, so each push also has to wake it, even when it only writes
    // to velocity.
    body.sleep();
    step();
    c.push(body);
    step(25);
    EXPECT_LT(glm::distance(body.velocity, c.velocity), 0.05f) << c.settings;
    EXPECT_LT(glm::distance(body.angularVelocity, c.spin), 0.05f) << c.settings;
  }
}

TEST_F(BodyTest, ABodySentToSleepHangsUntilItIsMoved) {
  scenes::loadText("- {name: Ball, SphereCollider: {}, Rigidbody: {}}");
  step(5);
  the<Rigidbody>("Ball").sleep();
  // Moved before the next step, the sleeping ball stays asleep and hangs at its new place. The
  // later move, after steps have passed, wakes it: five steps of falling add up to 50 * 0.02 *
  // 0.02 * 15 = 0.3, hence 19.7.
  the("Ball").setPosition({0, 9, 0});
  step(5);
  EXPECT_EQ(the("Ball").position().y, 9);
  the("Ball").setPosition({0, 20, 0});
  step(5);
  EXPECT_NEAR(the("Ball").position().y, 19.7f, 0.1f);
}

TEST_F(BodyTest, AFastBallKeepsItsBounceAndNeverPassesAThinWallOrTrigger) {
  for (const char* wall : {"BoxCollider: {bounce: 0.8}", "MeshCollider: {model: block, bounce: 0.8}"}) {
    // Above a speed of 350 one step covers more than 7 units, past both the gate at 2 and the wall
    // at 5, so checking for overlap at the end of a step would miss them. The ball's bounce of 1
    // and the wall's 0.8 combine to 0.8.
    for (float speed = 10; speed < 400; speed *= 1.17f) {
      scenes::loadText(fmt::format(R"(
- {{name: Wall, position: [0, 0, 5], scale: [9, 9, 0.02], {}}}
- {{name: Gate, position: [0, 0, 2], BoxCollider: {{size: [9, 9, 0.01], isTrigger: true}}, Witness: {{}}}}
- name: Ball
  SphereCollider: {{radius: 0.25, bounce: 1}}
  Rigidbody: {{useGravity: false, velocity: [0, 0, {}]}}
)",
                                   wall, speed));
      step(40);
      ASSERT_LT(the("Ball").position().z, 5) << wall << " at " << speed;
      EXPECT_NEAR(the<Rigidbody>("Ball").velocity.z, -0.8f * speed, 0.06f * speed) << wall;
      EXPECT_THAT(the<Witness>("Gate").seen, testing::Contains("enter Ball")) << speed;
    }
  }
}

TEST_F(BodyTest, SmallFlatHullsComeToRestOnATable) {
  std::string scene = "- {name: Table, position: [0, -0.05, 0], BoxCollider: {size: [4, 0.1, 4]}}\n";
  for (int i = 0; i < 30; ++i) {
    // Plates 0.006 thick, each higher and turned further than the last, so they land on edges and
    // corners as well as flat.
    scene += fmt::format(
        "- {{name: Coin, position: [{}, {}, 0], rotation: {}, scale: [0.04, 0.006, 0.05], "
        "MeshCollider: {{model: block}}, Rigidbody: {{}}}}\n",
        0.03 * i - 0.4, 0.1 + 0.02 * i, 23 * i);
  }
  scenes::loadText(scene);
  // Has to follow loadText(), since a new scene puts the default gravity back.
  physics::setGravity({0, -9.81f, 0});
  step(100);
  // The table's top is at 0, so a coin below that has sunk in or fallen through.
  for (Rigidbody* coin : findAll<Rigidbody>()) EXPECT_GT(coin->transform().position().y, 0);
}

TEST_F(BodyTest, IgnoredLayersAndPairsAndUndetectedBodiesFallThrough) {
  scenes::loadText(ground + R"(
- {name: Plain, position: [0, 1, 0], SphereCollider: {}, Rigidbody: {}}
- {name: Layer, position: [2, 1, 0], SphereCollider: {ignoredLayers: [0]}, Rigidbody: {}}
- {name: Pair, position: [4, 1, 0], SphereCollider: {}, Rigidbody: {}}
- {name: Ghost, position: [6, 1, 0], SphereCollider: {}, Rigidbody: {detectCollisions: false}}
)");
  // The third way of passing through, set between two colliders rather than on a layer or a body.
  // Plain has none of them and shows that the ground does hold; it rests at its radius of 0.5.
  the<Collider>("Ground").ignore(the<Collider>("Pair"));
  step(40);
  EXPECT_NEAR(the("Plain").position().y, 0.5f, 0.02f);
  for (const char* name : {"Layer", "Pair", "Ghost"}) EXPECT_LT(the(name).position().y, -10) << name;
}

TEST_F(BodyTest, AKinematicBodyBatsASleepingBallAway) {
  scenes::loadText(R"(
- {name: Bat, BoxCollider: {}, Rigidbody: {isKinematic: true}}
- {name: Ball, position: [2, 0, 0], SphereCollider: {}, Rigidbody: {useGravity: false}}
)");
  the<Rigidbody>("Ball").sleep();
  // The bat is moved through its transform and has no velocity set. Its speed has to come from the
  // distance, 0.1 in 0.02 s, which is 5. Ten steps close the gap of 1 between bat and ball, and
  // the rest do the hitting.
  for (int i = 0; i < 15; ++i) {
    the("Bat").translate({0.1f, 0, 0});
    step();
  }
  EXPECT_NEAR(the<Rigidbody>("Ball").velocity.x, 5, 0.5f);
}

TEST_F(BodyTest, InterpolationSmoothsThePictureWithoutChangingThePath) {
  scenes::loadText("- {name: Ball, Rigidbody: {useGravity: false, interpolate: true, velocity: [6, 0, 0]}}");
  step();
  for (int frame = 1; frame <= 30; ++frame) {
    // Frames of 1/60 s don't line up with steps of 0.02 s, yet each must show the ball 0.1 further
    // on. The picture runs one step behind the simulation, which is why the step taken beforehand
    // does not show in the sum.
    application->frame(1 / 60.0f);
    ASSERT_NEAR(the("Ball").position().x, 0.1f * float(frame), 1e-3f);
  }
}

TEST_F(BodyTest, GravityIsPutBackWhenTheSceneIsLeft) {
  physics::setGravity({0, -9, 0});
  scenes::loadText("[]");
  EXPECT_EQ(physics::gravity(), Vec3(0, -50, 0));
}

TEST_F(BodyTest, ATumblingPileEndsTheSameInEveryRun) {
  std::string pile = ground;
  for (int i = 0; i < 12; ++i) {
    pile += fmt::format(
        "- {{name: Crate, position: [{}, {}, 0], rotation: {}, BoxCollider: {{}}, Rigidbody: {{}}}}\n",
        0.2 * (i % 3), 1 + 2 * i, 17 * i);
  }
  // The engine is restarted for each run so that nothing is carried over from the one before. The
  // places are compared exactly, without a tolerance, and in the order of the root objects, so a
  // change in that order fails as well.
  const auto settle = [&] {
    restart();
    scenes::loadText(pile);
    step(100);
    std::vector<Vec3> places;
    for (Object* object : rootObjects()) places.push_back(object->transform().position());
    return places;
  };
  EXPECT_EQ(settle(), settle());
}

TEST_F(BodyTest, AMoverClimbsASlopeStandsOnItAndSlidesAlongAWall) {
  scenes::loadText(ground + R"(
- {name: Slope, position: [0, 0, 10], rotation: [-20, 0, 0], scale: [20, 0.01, 20], MeshCollider: {model: block}}
- {name: Wall, position: [3, 0, 0], BoxCollider: {size: [0.1, 40, 90]}}
- {name: Gate, position: [0, 0, 5], BoxCollider: {size: [20, 9, 1], isTrigger: true}, Witness: {}}
- {name: Runner, position: [0, 1, 0], CharacterMover: {}}
)");
  auto& runner = the<CharacterMover>("Runner");
  for (int i = 0; i < 50; ++i) {
    // The small downward part of each move keeps the runner on the ground and on the slope.
    runner.move({0.3f, -0.2f, 0.3f});
    step();
  }
  // Pushed straight down fifty times, the runner must stay put instead of creeping down the slope.
  for (int i = 0; i < 50; ++i) runner.move({0, -0.2f, 0});
  // The wall's face is at 2.95, which stops the runner at 2.45, half a unit short. Its way along z
  // goes on regardless, 50 * 0.3 = 15. The slope is 5 * tan(20°) = 1.82 high there, and the
  // runner's centre is about 1 above it.
  EXPECT_LT(glm::distance(the("Runner").position(), {2.45f, 2.85f, 15}), 0.15f);
  EXPECT_TRUE(runner.isGrounded());
  // Exactly one enter and one exit, although the runner spends many steps inside the gate.
  EXPECT_THAT(the<Witness>("Gate").seen, ElementsAre("enter Runner", "exit Runner"));
  runner.move({0, 1, 0});
  // isGrounded() follows the last move at once, with no physics step between.
  EXPECT_FALSE(runner.isGrounded());
}

TEST_F(BodyTest, FlatBodiesFallAndKnockEachOtherAboutWhateverTheirDepth) {
  // The puck is at depth 0 and the skittle at 7, and they still have to meet, because depth plays
  // no part in flat physics. The floor has no friction, so the speed after the knock lasts until
  // it is checked.
  scenes::loadText(R"(
- {name: Floor, position: [0, -1, 0], BoxCollider2D: {size: [50, 1], friction: 0}}
- {name: Skittle, position: [3, 0.5, 7], BoxCollider2D: {}, Rigidbody2D: {mass: 3}, Witness: {}}
- {name: Puck, position: [-9, 0.1, 0], CircleCollider2D: {}, Rigidbody2D: {gravityScale: 0, velocity: [8, 0]}}
)");
  step(100);
  EXPECT_THAT(the<Witness>("Skittle").seen, testing::IsSupersetOf({"hit Floor", "hit Puck"}));
  // The two go on together, and a puck of mass 1 shares its speed with the 3 of the skittle: 8 /
  // (1 + 3) = 2.
  EXPECT_NEAR(the<Rigidbody2D>("Skittle").velocity.x, 2, 0.2f);
  EXPECT_NEAR(the("Skittle").position().y, 0, 0.05f);
  EXPECT_EQ(the("Skittle").position().z, 7);
}

}  // namespace
}  // namespace mt
