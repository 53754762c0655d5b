/*
 * Tests the small stock behaviours of a workshop scene: timers, movers, followers, shakes,
 * materials, scroll views and objects kept across scenes. Each test gets a new game, lets time run
 * or sends a message to an object by name, and then reads its place, material or active state.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "playtest/Driver.h"
#include "shell/kit/Shakes.h"

namespace mt {
namespace {

class Kit : public testing::Test {
 protected:
  // Finds switched-off objects too, so that a test can look at one and turn it on again. A plain
  // findObject call is used below to show that an object is gone or off.
  static Object& at(std::string_view name) { return *findObject(name, Search::IncludeInactive); }
  static Vec3 place(std::string_view name) { return at(name).transform().position(); }

  Driver game{{.scene = "Workshop"}};
};

TEST_F(Kit, TimersEndTheirObjectsAndRearm) {
  EXPECT_TRUE(at("Flash").active());
  game.wait(0.7f);
  EXPECT_FALSE(findObject("Fuse") || findObject("Ember") || findObject("Flash") || findObject("Notice"));

  // Activating it must start its timer anew: still on after 0.2 seconds, off after 0.4.
  at("Flash").setActive(true);
  game.wait(0.2f);
  EXPECT_TRUE(at("Flash").active());
  game.wait(0.2f);
  EXPECT_FALSE(at("Flash").active());
}

TEST_F(Kit, MoveToObjectAlwaysStartsWhereTheScenePutIt) {
  // The second trip is the point: the Courier ends the first one elsewhere, so it is at x = 4
  // again after half a second only if it starts from its old place.
  for (int trip = 0; trip < 2; ++trip) {
    game.wait(0.5f);
    EXPECT_NEAR(place("Courier").x, 4, 0.2f);
    EXPECT_FLOAT_EQ(place("Courier").y, 3);
    game.wait(0.6f);
    EXPECT_FALSE(at("Courier").active());
    at("Courier").setActive(true);
  }
}

TEST_F(Kit, FollowersFollow) {
  game.run("resize 1600x720 \n point 1 0.5 \n wait 1.2");
  // At 16:9 the picture reaches 9.6 units from its middle; at 1600x720 it is 1.25 times as wide
  // and reaches 12. Edge keeps its distance from the border and moves from 8 to 10.4.
  EXPECT_NEAR(place("Edge").x, 8 + 12 - 9.6f, 0.01f);
  EXPECT_NEAR(place("Leaner").x, 6, 0.05f);
  EXPECT_LT(glm::distance(place("Chaser"), place("Thumb")), 1);
  EXPECT_LT(glm::distance(place("Shadow"), place("Buoy")), 1);
  EXPECT_LT(at("Strip").get<UiRect>()->anchoredPosition().x, 1000) << "it has jumped back";
}

TEST_F(Kit, ShakesAddUpWaitForTimeAndComeToRest) {
  const Vec3 rest = place("Badge");
  at("Badge").send("Shake", 25);
  at("Badge").send("Shake", 25);
  // With time stopped the Badge must neither move nor use up its shake, so the two shakes of 25
  // still add up to 50 after five frames.
  time::setScale(0);
  game.step(5);
  EXPECT_EQ(place("Badge"), rest);
  EXPECT_EQ(at("Badge").get<rectShake>()->shake_intensity, 50);

  time::setScale(1);
  at("Camera").get<screenShake>()->shake = 0.1f;
  game.step();
  EXPECT_NE(place("Badge"), rest);
  EXPECT_NE(place("Camera"), Vec3(0, 0, -10));
  game.wait(0.6f);
  // Exact equality is meant: a shake that added its offsets to the current place would leave a
  // small drift.
  EXPECT_EQ(place("Badge"), rest);
  EXPECT_EQ(place("Camera"), Vec3(0, 0, -10));
}

TEST_F(Kit, AThumbnailTiltsAndRecoloursUnlessItIsHeld) {
  const Image& image = *at("Thumb").get<Image>();
  game.run("point Thumb \n wait 0.5");
  EXPECT_THAT(at("Thumb").transform().eulerAngles().z, testing::FloatNear(4, 1));
  EXPECT_EQ(image.material->getFloat("_Recolor"), 0);

  // The override holds the colour at 0 although the pointer leaves; without it, leaving turns
  // _Recolor to 1, as it does after the reset.
  at("Thumb").send("overrideTargetViz", 0);
  game.run("point 0 0 \n wait 0.5");
  EXPECT_EQ(image.material->getFloat("_Recolor"), 0);
  at("Thumb").send("resetTargetViz", 1);
  game.wait(0.5f);
  EXPECT_EQ(image.material->getFloat("_Recolor"), 1);
  EXPECT_EQ(resources::load<Material>("kit/Recolor")->getFloat("_Recolor"), 1);
}

TEST_F(Kit, MaterialsAreSharedOnlyWhereThatIsMeant) {
  game.wait(1);
  const auto shared = resources::load<Material>("kit/Tones");
  // The change to _Color2 shows in the loaded resource, so that material is shared. Belt's gold
  // _Color1 doesn't, since the shared one stays white, so Belt has its own copy.
  EXPECT_NEAR(shared->getColor("_Color2").g, colors::gold.g, 0.02f);
  EXPECT_EQ(shared->getColor("_Color1"), colors::white);
  EXPECT_EQ(at("Belt").get<Renderer>()->material->getColor("_Color1"), colors::gold);
}

TEST_F(Kit, AScrollViewIsElasticOnlyWhileItOverflows) {
  // The list fits at first, so elastic and the mask are off. A row of 900 makes it overflow, and
  // both must switch on together.
  game.run(R"(wait 0.1
              expect ScrollView.elastic == false
              expect Mask@List/Viewport.enabled == false
              set UiRect@Row.height 900
              wait 0.1
              expect ScrollView.elastic == true
              expect Mask@List/Viewport.enabled == true)");
}

TEST_F(Kit, KeptObjectsLastAsLongAsTheyShould) {
  // A Ref turns empty once its object is destroyed, so these two tell a survivor from a new object
  // of the same name.
  const Ref<Object> keepsake = at("Keepsake"), lodger = at("Lodger");
  at("Door").setActive(true);
  game.step(3);
  EXPECT_FALSE(at("Door").active()) << "the scene has been loaded afresh";
  EXPECT_TRUE(keepsake && lodger);
  // The reloaded scene brings a Keepsake of its own, which has to give way to the one that was
  // kept.
  EXPECT_EQ(std::ranges::count(rootObjects(), "Keepsake", &Object::name), 1);

  // Another scene tells the two apart: the Lodger outlasts a reload of its own scene but not a
  // change of scene.
  game.run("scene UiWorkshop");
  EXPECT_TRUE(keepsake);
  EXPECT_FALSE(lodger);
}

}  // namespace
}  // namespace mt
