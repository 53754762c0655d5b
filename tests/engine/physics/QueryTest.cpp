/*
 * Tests ray, sphere and line queries and trigger messages on small scenes written as text. Most
 * queries follow a load or a change directly, with no step between, so they must see colliders as
 * they stand at that moment. Trigger messages are read from a Witness after stepping.
 */
#include "PhysicsFixture.h"

namespace mt {
namespace {

using QueryTest = PhysicsFixture;
using testing::ElementsAre;
using testing::IsEmpty;

const Ray ahead{{0, 0, 0}, axis::forward};

std::string nameOf(const std::optional<RayHit>& hit) { return hit ? hit->object().name : "nothing"; }

TEST_F(QueryTest, CastsFindTheSurfaceOfEveryShape) {
  for (const char* collider :
       {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {}", "MeshCollider: {model: block}",
        "MeshCollider: {model: block, isTrigger: true}"}) {
    SCOPED_TRACE(collider);
    // Scaled by 2, each shape reaches 1 from its centre, so its near surface is at 300 - 1 = 299.
    scenes::loadText(fmt::format("- {{name: Thing, position: [0, 0, 300], scale: 2, {}}}", collider));
    const auto hit = physics::raycast(ahead);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 299, 0.04f);
    EXPECT_NEAR(hit->point.z, 299, 0.04f);
    EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    EXPECT_FALSE(physics::raycast(ahead, 298));

    // Passes 1.3 from the centre of a shape that reaches 1, so the ray misses by 0.3 and a sphere
    // of radius 0.5 does not.
    const Ray past{{1.3f, 0, 0}, axis::forward};
    EXPECT_FALSE(physics::raycast(past));
    EXPECT_TRUE(physics::sphereCast(past, 0.5f, 400));
    // The cast ends with the sphere's centre one radius short of the surface: 299 - 0.5 = 298.5.
    // Likewise a sphere at 298.6 reaches 299.1 and overlaps, while one at 298.4 stops at 298.9.
    EXPECT_NEAR(physics::sphereCast(ahead, 0.5f, 400).value().distance, 298.5f, 0.05f);
    EXPECT_EQ(physics::overlapSphere({0, 0, 298.6f}, 0.5f).size(), 1);
    EXPECT_THAT(physics::overlapSphere({0, 0, 298.4f}, 0.5f), IsEmpty());
  }
}

TEST_F(QueryTest, CastsSeeMovesSwitchesAndFiltersAtOnce) {
  scenes::loadText(R"(
- {name: Own, BoxCollider: {}}
- {name: Zone, position: [0, 0, 2], BoxCollider: {isTrigger: true}}
- {name: Cart, children: [{name: Crate, position: [0, 0, 4], BoxCollider: {}}]}
- {name: Wall, layer: 8, position: [0, 0, 6], rotation: [0, 45, 0], BoxCollider: {size: [3, 1, 0.1]}}
)");
  const auto solid = [] { return nameOf(physics::linecast({}, {0, 0, 9}, {.triggers = false})); };
  // The ray starts inside Own, which is not reported.
  EXPECT_EQ(nameOf(physics::raycast(ahead)), "Zone");
  EXPECT_TRUE(same(physics::raycast(ahead, 9, {.layers = {8}}).value().normal, normalized(Vec3(-1, 0, -1))));
  EXPECT_EQ(solid(), "Crate");
  the<Collider>("Crate").setEnabled(false);
  EXPECT_EQ(solid(), "Wall");
  the<Collider>("Crate").setEnabled(true);
  EXPECT_EQ(solid(), "Crate");
  // Crate follows its parent to x = 2 and clears the line. Five times as wide, it spans -0.5 to
  // 4.5 and blocks it again.
  the("Cart").setPosition({2, 0, 0});
  EXPECT_EQ(solid(), "Wall");
  the("Crate").setLocalScale({5, 1, 1});
  EXPECT_EQ(solid(), "Crate");
  findObject("Cart")->destroy();
  findObject("Wall")->setActive(false);
  step();
  EXPECT_EQ(solid(), "nothing");
}

TEST_F(QueryTest, TriggersReportHandMovedCollidersWhenOneSideHasABody) {
  for (const char* flat : {"", "2D"}) {
    SCOPED_TRACE(flat);
    scenes::loadText(fmt::format(R"(
- {{name: Key, BoxCollider{0}: {{isTrigger: true}}, Witness: {{}}}}
- {{name: Scenery, BoxCollider{0}: {{}}}}
- name: Hand
  position: [0, 3, 0]
  Rigidbody{0}: {{isKinematic: true}}
  Witness: {{}}
  children: [{{name: Finger, BoxCollider{0}: {{isTrigger: true}}}}]
)",
                                 flat));
    auto& key = the<Witness>("Key");
    // Key and Scenery overlap, but neither has a body, so no message is due.
    step(2);
    EXPECT_THAT(key.take(), IsEmpty());
    the("Hand").setPosition({0.9f, 0.9f, 0});
    step(2);
    // Finger is off while the query looks at the scene and on again before the next step, which
    // must not count as leaving and entering.
    the<Collider>("Finger").setEnabled(false);
    physics::raycast(ahead);
    the<Collider>("Finger").setEnabled(true);
    step(2);
    EXPECT_THAT(key.take(), ElementsAre("enter Finger"));
    // Four steps have passed with the two touching: the first gave the enter, the other three a
    // stay each.
    EXPECT_EQ(key.stays, 3);
    // Finger has no body of its own, so its contacts go to the Witness beside the body on Hand.
    EXPECT_THAT(the<Witness>("Hand").take(), ElementsAre("enter Key", "enter Scenery"));

    // Their boxes along the axes still overlap.
    the("Key").setEulerAngles({0, 0, 45});
    step();
    // Turned, Key is a diamond where |x| + |y| is at most 0.707; the nearest corner of Finger,
    // (0.4, 0.4), adds up to 0.8.
    EXPECT_THAT(key.take(), ElementsAre("exit Finger"));
    the("Key").setPosition({1, 1, 0});
    step();
    findObject("Hand")->destroy();
    step(3);
    // Destroying Hand brings no exit, so the enter from the move before is the sole entry.
    EXPECT_THAT(key.take(), ElementsAre("enter Finger"));
  }
}

TEST_F(QueryTest, ARayPicksTheNearestFlatCollider) {
  scenes::loadText(R"(
- {name: Far, position: [0, 0, 9], BoxCollider2D: {size: [4, 4]}}
- {name: Near, position: [0, 0, 3], CircleCollider2D: {}}
- {name: Squashed, position: [0, 0, 1], scale: [1, 0, 1], BoxCollider2D: {}}
)");
  // Squashed is nearest, but a y scale of 0 leaves it no area to hit.
  EXPECT_EQ(nameOf(physics::raycast2D(ahead)), "Near");
  the("Near").translate({0.4f, 0.4f, 0});
  // Near's centre is now 0.57 from the ray, outside the circle.
  EXPECT_EQ(nameOf(physics::raycast2D(ahead)), "Far");
}

}  // namespace
}  // namespace mt
