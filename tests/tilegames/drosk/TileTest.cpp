/*
 * Checks the special tiles by laying a small board, letting time pass or walking the hero over it,
 * and reading places, lives and object counts. Waits are tuned to each tile's rhythm, so a change
 * in the timing of a tile shows up here. Several tests also look at the object pool, from which
 * tiles and shots are reused.
 */
#include "tilegames/drosk/Bullet.h"
#include "tilegames/drosk/DROSKObjectPool.h"
#include "tilegames/drosk/Yard.h"
#include "tilegames/drosk/tiles/EnemySpawnPoint.h"
#include "tilegames/drosk/tiles/FloorHazards.h"
#include "tilegames/drosk/tiles/WeaponStand.h"

namespace mt {
namespace {

using Tiles = Yard;
using testing::ElementsAre;

TEST_F(Tiles, ConveyorsCarryRoundEveryCornerAndABumperSendsBack) {
  lay(R"(.......
         .r>J...
         .L<l...
         ..!S...)");
  // Down leads to the bumper in column 2, which returns him to column 3. Left then puts him on the
  // belt at (3, 1), which runs by (1, 1) and (1, 2) to (3, 2) and drops him in row 3.
  game.run("key Down \n wait 1");
  EXPECT_EQ(heroPlace(), Place(3, 0));
  game.run("key Left \n wait 2.5");
  EXPECT_EQ(heroPlace(), Place(3, 3));
  // He should come off the belts at his normal size; rounding forgives tiny errors from the turns.
  EXPECT_TRUE(same(glm::round(hero->transform().worldScale()), Vec3(1)));
}

TEST_F(Tiles, AButtonOpensEveryGateAndTheyAreShutAgainOnReuse) {
  lay("....... \n ##DD### \n ...Sb..");
  const auto gatesHold = [&] {
    // A gate is shut while its local height is exactly 2, so this counts the shut ones.
    return std::ranges::count_if(
        allObjects(), [](Object* o) { return o->name == "Door" && o->transform().localPosition().y == 2; });
  };
  // The shut gate refuses this first step. Up presses the button in column 4, Down returns him,
  // and the same way is then open.
  walk("Left");
  EXPECT_EQ(heroPlace(), Place(3, 0));
  walk("Up");
  walk("Down");
  walk("Left", 2);
  EXPECT_EQ(heroPlace(), Place(3, 2));
  EXPECT_EQ(gatesHold(), 0);

  // Kept in a variable of its own because clear() empties the row it is read from. The same
  // pattern is laid again, and the empty pool shows that the parked objects were used.
  const Asset<Pattern> pattern = row.placed()[0].pattern;
  row.clear();
  game.step();
  const std::size_t parked = DROSKObjectPool::instance()->object().children().size();
  row.append(pattern, findObject("Board")->transform());
  EXPECT_EQ(gatesHold(), 2);
  EXPECT_GT(parked, 0u);
  EXPECT_TRUE(DROSKObjectPool::instance()->object().children().empty());
}

TEST_F(Tiles, ARaftCarriesThePlayerOverTheGap) {
  lay("....... \n _______ \n _______ \n ___M___ \n ...S...");
  // The raft is back in row 1 by now, so he can board it. The next 2.3 s take him to row 3, from
  // where one step reaches solid ground.
  game.wait(4.3f);  // there, a rest, and back
  walk("Left");
  game.wait(2.3f);
  EXPECT_EQ(heroPlace(), Place(3, 3));
  walk("Left");
  EXPECT_EQ(heroPlace(), Place(3, 4));
  EXPECT_TRUE(hero->idle);
}

TEST_F(Tiles, APotAndACoinEachPayOnce) {
  lay("...c... \n ...p... \n ...S...");
  int pots = 0, coins = 0;
  // The subscription must stay in scope for the counting to go on. A match adds 1, so walking back
  // over both tiles would show as 2.
  const Subscription count = log::written.subscribe([&](log::Level, const std::string& line) {
    pots += line == "Pot smashed";
    coins += line == "Coin picked up";
  });
  game.run("hold key Left");
  game.until([&] { return heroPlace() == Place(3, 2); }, 2);
  game.run("release key Left \n wait 0.5");
  walk("Right");
  walk("Left");
  EXPECT_EQ(pots, 1);
  EXPECT_EQ(coins, 1);
}

TEST_F(Tiles, FireAndSpikesHurtOnlyInTheirPhase) {
  for (const std::string sign : {"f", "x"}) {
    lay("....... \n ..." + sign + "... \n ...S...");
    walk("Left");
    // Standing on the tile costs nothing until it switches on. The further 0.6 s takes in the
    // blow, which also throws him off.
    game.wait(1.5f);
    EXPECT_EQ(hero->lives, 3) << sign;
    game.wait(0.6f);
    EXPECT_EQ(hero->lives, 2) << sign;
    EXPECT_NE(heroPlace(), Place(3, 1)) << sign;
  }
}

TEST_F(Tiles, ATurretFiresOnceAStopAllRoundAndItsShotsAreReused) {
  lay("....... \n ...T... \n ......S");
  std::vector<Place> aims;
  for (int stop = 0; stop < 5; ++stop) {
    game.until([] { return bool(findFirst<Bullet>()); }, 3);
    // After 0.4 s a shot is over the tile next to the turret, so its place tells the aim. The
    // fifth equals the first, closing the round.
    game.wait(0.4f);
    aims.push_back(placeOf(*findFirst<Bullet>()));
    game.until([] { return !findFirst<Bullet>(); }, 1);
  }
  EXPECT_THAT(aims, ElementsAre(Place(2, 1), Place(3, 2), Place(4, 1), Place(3, 0), Place(2, 1)));
  // Inactive ones are counted too, so a single bullet served all five shots.
  EXPECT_EQ(findAll<Bullet>(Search::IncludeInactive).size(), 1u);
}

TEST_F(Tiles, AStandSweepsBackAndForthAndItsAxeReachesTheNextTile) {
  lay("....... \n ..Sa... \n .......");
  const WeaponStand& stand = *findFirst<WeaponStand>();
  std::vector<int> yaws;
  for (int stop = 0; stop < 6; ++stop) {
    const Vec3 aim = stand.stand->right();
    // Turns the aim into whole degrees from 0 to 359. An aim along +z gives atan2(-1, 0), or -90,
    // which becomes 270.
    yaws.push_back(roundToInt(std::atan2(-aim.z, aim.x) * radToDeg + 360) % 360);
    game.until([&] { return !stand.inPosition; }, 3);
    // The hero stands on the side at yaw 0, which comes up at stop 2. Until then he keeps three
    // lives.
    EXPECT_EQ(hero->lives, stop < 2 ? 3 : 2) << stop;
    game.until([&] { return stand.inPosition; }, 1);
  }
  EXPECT_THAT(yaws, ElementsAre(180, 270, 0, 270, 180, 270));
}

TEST_F(Tiles, ASpawnerKeepsTwoEnemiesAlive) {
  lay("....... \n ...Q... \n ....... \n ####### \n ...S...");
  const EnemySpawnPoint& spawner = *findFirst<EnemySpawnPoint>();
  game.wait(20);
  ASSERT_EQ(findAll<DROSKAIController>().size(), 2u);
  // Destroyed directly, without telling the spawner. Its list must drop to one by itself and then
  // fill up again.
  spawner.activeSpawnedEnemies[0]->destroy();
  game.wait(1);
  EXPECT_EQ(spawner.activeSpawnedEnemies.size(), 1u);
  game.wait(5);
  for (const auto* enemy : findAll<DROSKAIController>()) EXPECT_NE(placeOf(*enemy), Place(3, 3));
  EXPECT_EQ(spawner.activeSpawnedEnemies.size(), 2u);
}

TEST_F(Tiles, ThePoolSkipsWhatWasDestroyedBehindItsBack) {
  lay("...S...");
  DROSKObjectPool& pool = *DROSKObjectPool::instance();
  const auto coin = resources::load<Template>("tiles/Coin");
  Transform &first = pool.SpawnObject(coin), &second = pool.SpawnObject(coin);
  pool.ReleaseObject(first);
  pool.ReleaseObject(second);
  // The coin released last is the one destroyed, so the pool must pass over it and hand out the
  // first.
  second.object().destroy();
  EXPECT_EQ(&pool.SpawnObject(coin), &first);
}

TEST_F(Tiles, ResettingASpawnerStartsItsWaitAgain) {
  lay("....... \n ...Q... \n ....... \n ####### \n ...S...");
  EnemySpawnPoint& spawner = *findFirst<EnemySpawnPoint>();
  // Three quarters of the interval on each side of the reset make one and a half, enough for a
  // spawn if the reset did nothing. The third wait brings the time since the reset past one
  // interval, so one enemy appears.
  const float most = 0.75f * spawner.timeBetweenSpawns;
  game.wait(most);
  spawner.ResetSpawner();
  game.wait(most);
  EXPECT_TRUE(spawner.activeSpawnedEnemies.empty());
  game.wait(most);
  EXPECT_EQ(spawner.activeSpawnedEnemies.size(), 1u);
}

}  // namespace
}  // namespace mt
