/*
 * Checks how the hero and his enemies move, fight and die on small boards drawn as text. The Yard
 * fixture lays a grid, drives the hero through real input and reports tiles as column and row.
 * Columns count from the left and rows from the bottom, both from 0. On the default heading Left
 * raises the row and Up raises the column, so expected places can be read off the drawing.
 */
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "tilegames/drosk/Bullet.h"
#include "tilegames/drosk/Yard.h"
#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {
namespace {

using Walking = Yard;
using Enemies = Yard;

// The hero starts at column 3, row 1. Walls close both ends of that row, while the other rows are
// open to the edge.
constexpr auto openYard = R"(.......
                             .......
                             #..S..#
                             .......)";

TEST_F(Walking, AStepIsOneTileAndAWallRefusesIt) {
  lay(openYard);
  // Only two of the four steps succeed, since column 6 is wall. The later count of one shows that
  // the tiles he left were freed.
  walk("Up", 4);
  EXPECT_EQ(heroPlace(), Place(5, 1));
  walk("Left");
  EXPECT_EQ(heroPlace(), Place(5, 2));
  EXPECT_EQ(std::ranges::count_if(findAll<GroundCollider>(), &GroundCollider::occupied), 1);
}

TEST_F(Walking, SticksCountFromTwoThirdsAndAddUp) {
  lay(openYard);
  // One stick at -0.6 is too weak to move him. Adding -0.5 on the other makes -1.1, which is worth
  // one step.
  game.run("stick leftx -0.6 \n wait 0.5");
  EXPECT_EQ(heroPlace(), Place(3, 1));
  game.run("stick rightx -0.5 \n stick leftx 0 \n stick rightx 0 \n wait 0.5");
  EXPECT_EQ(heroPlace(), Place(3, 2));
}

TEST_F(Walking, ATapDuringAStepIsNotLost) {
  lay(openYard);
  // There is no wait between the keys, so Up arrives while the step Left is under way. Both must
  // show: row 2 and column 4.
  game.run("key Left \n key Up \n wait 1");
  EXPECT_EQ(heroPlace(), Place(4, 2));
}

TEST_F(Walking, AContinuousWalkerGoesOnUntilBlocked) {
  lay(openYard);
  hero->movementStyle = DROSKCharacterController::MovementStyle::CONTINUOS_WALK;
  game.run("key Down \n wait 2");
  EXPECT_EQ(heroPlace(), Place(1, 1));
  EXPECT_EQ(hero->horizontal, 0);
}

TEST_F(Walking, ATapStepsOnceAndAHeldPointerWalksToIt) {
  lay(openYard);
  // Eight units are two tiles. The tap on that spot must still move him only one, from column 3 to
  // 4, while holding the pointer takes him the full two, from 4 to 2.
  const Vec2 twoAlong = Camera::main()->worldToScreen(hero->transform().position() - axis::right * 8.0f);
  game.tap(twoAlong);
  game.wait(1);
  EXPECT_EQ(heroPlace(), Place(4, 1));
  game.holdMouse(Vec2(Camera::main()->worldToScreen(hero->transform().position() + axis::right * 8.0f)));
  game.wait(2);
  EXPECT_EQ(heroPlace(), Place(2, 1));
}

TEST_F(Walking, OverTheEdgeIsTheEndWhateverTheLives) {
  lay(openYard);
  // The first step reaches row 0 and the second leaves the board. The hero is then gone, not
  // merely one life down.
  walk("Right", 2);
  game.until([&] { return !hero; }, 2);
  EXPECT_TRUE(game.logged("Player Dead"));
  EXPECT_TRUE(std::ranges::none_of(findAll<GroundCollider>(), &GroundCollider::occupied));
}

TEST_F(Walking, TheGoalEndsTheLevelAndTheWalk) {
  lay("....... \n ...G... \n ...S...");
  // The key stays held past the goal in row 1, so a walk that did not end would carry him on to
  // row 2.
  game.run("hold key Left \n until log \"Go to next level\" within 1 \n wait 1");
  EXPECT_EQ(heroPlace(), Place(3, 1));
}

TEST_F(Walking, APusherShovesForAsLongAsItTouches) {
  lay(openYard);
  hero->activate = false;
  Object& pusher = Object::create("Pusher");
  pusher.tag = "Pusher";
  pusher.transform().setPosition(hero->transform().position() + Vec3(0, 2, 1.4f));
  pusher.add<BoxCollider>();
  auto& body = pusher.add<Rigidbody>();
  // Without gravity the pusher keeps its height and drifts into him at one unit a second.
  body.useGravity = false;
  body.velocity = -axis::forward;
  game.wait(0.2f);
  EXPECT_LT(hero->vertical, -1);
}

TEST_F(Walking, AfterADeathBoxTheNextBlowKills) {
  lay("...F... \n ....... \n ...S...");
  Object& box = Object::create("DeathBox");
  // Four units along -z is the next tile to the Left. The box takes his lives to 0 yet leaves him
  // standing; the tile after it finishes him.
  box.transform().setPosition(hero->transform().position() + Vec3(0, 1, -4));
  box.add<BoxCollider>().setTrigger(true);
  walk("Left");
  EXPECT_EQ(hero->lives, 0);
  walk("Left");
  EXPECT_FALSE(hero);
}

TEST_F(Enemies, ABlowKnocksThePlayerAwayHoweverThePatternIsTurned) {
  for (const auto heading : {PatternRow::Heading::MinusZ, PatternRow::Heading::PlusZ}) {
    const bool turned = heading == PatternRow::Heading::PlusZ;
    *DROSKCharacterController::flipHorizontalInput = *DROSKCharacterController::flipVerticalInput = turned;
    lay("...e... \n ....... \n ...S... \n .......", heading);
    game.wait(0.9f);
    EXPECT_EQ(heroPlace(), Place(3, 0));
    EXPECT_EQ(hero->lives, 2);
    game.wait(0.8f);  // it strikes again, while he is still invincible
    EXPECT_EQ(hero->lives, 2);
  }
}

TEST_F(Enemies, MakeForThePlayerHimselfWhicheverWayHeFaces) {
  for (const float yaw : {-90.0f, 90.0f, 180.0f}) {
    lay("...e... \n ....... \n ....... \n ....... \n ...S...");
    hero->transform().setEulerAngles({0, yaw, 0});  // a point ahead of him would draw it aside
    std::vector<int> columns;
    // The loop header does the waiting: the first sample comes at 0.6 s and the next two 1.15 s
    // apart. Staying in column 3 means a straight approach.
    for (game.wait(0.6f); columns.size() < 3; game.wait(1.15f))
      columns.push_back(placeOf(*findFirst<DROSKAIController>()).first);
    EXPECT_THAT(columns, testing::Each(3)) << yaw;
  }
}

TEST_F(Enemies, InADeadEndOneRestsBeforeItTurnsBack) {
  for (const auto heading : {PatternRow::Heading::MinusZ, PatternRow::Heading::PlusZ}) {
    const bool turned = heading == PatternRow::Heading::PlusZ;
    *DROSKCharacterController::flipHorizontalInput = *DROSKCharacterController::flipVerticalInput = turned;
    lay("##_e_## \n ###.m#_ \n ###.### \n ####### \n ...S...", heading);
    std::vector<int> rows;
    for (game.wait(0.6f); rows.size() < 4; game.wait(1.15f))
      rows.push_back(placeOf(*findFirst<DROSKAIController>()).second);
    // It starts in row 4 and walks down to row 2, where walls stop it. The repeated 2 is the rest
    // before it turns back to 3.
    EXPECT_THAT(rows, testing::ElementsAre(3, 2, 2, 3));
  }
}

TEST_F(Enemies, TwoNeverShareATile) {
  lay("##e.e## \n ###.### \n ####### \n ...S...");
  game.wait(0.6f);
  const auto both = findAll<DROSKAIController>();
  // Both would like the middle tile, the only way down. One gets it, and the other must stay where
  // it was.
  EXPECT_EQ(placeOf(*both[0]), Place(3, 3));
  EXPECT_EQ(placeOf(*both[1]), Place(4, 3));
}

TEST_F(Enemies, ASpitterNeedsAClearLineStraightAhead) {
  // In turn: two tiles off in a clear line, a wall between, one column aside, and four tiles off,
  // which is too far.
  const std::pair<const char*, bool> cases[] = {
      {"...s... \n ....... \n ...S...", true},
      {"...s... \n ...#... \n ...S...", false},
      {"...s... \n ....... \n ..S....", false},
      {"...s... \n ....... \n ....... \n ....... \n ...S...", false}};
  for (const auto& [grid, fires] : cases) {
    lay(grid);
    findFirst<DROSKAIController>()->activate = false;
    game.wait(1.6f);
    EXPECT_EQ(bool(findFirst<Bullet>()), fires) << grid;
  }
}

}  // namespace
}  // namespace mt
