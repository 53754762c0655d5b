/*
 * Plays two tile games by choosing one tile step at a time. Each call reads the board afresh into
 * a TileMap and a Dangers snapshot, asks for the cheapest route, and turns its first cell into a
 * press on the bot's device. headForGoal waits or sidesteps when the way is about to become
 * dangerous, whereas runWithCake keeps moving and lets costs steer it. Nothing is remembered
 * between calls, so a plan is never older than the step it leads to.
 */
#include "support/bots/TileBot.h"

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "playtest/TileMap.h"
#include "tilegames/crowd/CrowdMembers.h"
#include "tilegames/crowd/Game1.h"
#include "tilegames/drosk/Bullet.h"
#include "tilegames/drosk/characters/DROSKAIController.h"
#include "tilegames/drosk/patterns/PatternSettings.h"
#include "tilegames/drosk/tiles/FloorHazards.h"
#include "tilegames/drosk/tiles/WeaponStand.h"

namespace mt {
namespace {

using Cell = TileMap::Cell;
using Kind = TileMap::Kind;

constexpr float stepTime = 0.27f;  // seconds, with a little to spare
constexpr Cell ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// What each dangerous cell costs to cross, and how long it is sure to stay harmless.
class Dangers {
 public:
  explicit Dangers(const TileMap& map) : map_(map) {
    for (const FireTile* fire : findAll<FireTile>()) notePhased(*fire, fire->fireOn);
    for (const Spikes* spikes : findAll<Spikes>()) notePhased(*spikes, spikes->spikeUp);
    for (const WeaponStand* stand : findAll<WeaponStand>()) noteStand(*stand);
    // With a toll of 0 a bullet does not bend the route. It only marks its own cell and the two
    // ahead as unsafe now, which is a reason to wait.
    for (const Bullet* bullet : findAll<Bullet>()) noteLine(bullet->transform(), 0, 2, 0);
    for (const DROSKAIController* enemy : findAll<DROSKAIController>()) noteEnemy(*enemy);
  }

  float toll(Cell cell) const { return tolls_.contains(cell) ? tolls_.at(cell) : 0; }
  bool risky(Cell cell) const { return safeFor_.contains(cell); }
  bool harmless(Cell cell, float seconds) const { return !risky(cell) || safeFor_.at(cell) > seconds; }

 private:
  // Several dangers can share a cell: the shortest safe time wins and the tolls add up. Notes of
  // 0.5 s at toll 3 and 0.2 s at toll 2 leave 0.2 s and 5.
  void note(Cell cell, float safeFor, float toll) {
    safeFor_[cell] = risky(cell) ? std::min(safeFor_[cell], safeFor) : safeFor;
    tolls_[cell] += toll;
  }

  void notePhased(const PhasedTile& tile, bool on) {
    const float left = tile.timeToSwitch();
    // A tile that switched less than 0.15 s ago counts as dangerous even if it is off. With a
    // phaseTime of 2, 1.9 s left gives 0, while 1.2 s left gives 1.2.
    note(map_.cellAt(tile.transform().position()), on || left > tile.phaseTime - 0.15f ? 0 : left, 3);
  }

  void noteStand(const WeaponStand& stand) {
    const bool shoots = stand.object().tryGet<Shooter>();
    const Cell base = map_.cellAt(stand.transform().position());
    const Cell aim = map_.cellAt(stand.transform().position() + stand.stand->right() * tileSize()) - base;
    // Moments within one stop: when the stand strikes, and when an axe has swung past. A phaseTime
    // of 2 puts an axe's at 0.66 s and 1.52 s.
    const float strikes = stand.phaseTime * (shoots ? 0.5f : 0.33f), clears = stand.phaseTime * 0.76f;
    const float now = stand.currentTimeInPosition;
    for (const Cell way : ways) {
      // While the stand turns, all four sides count as next. At 0.5 s into a stop of 2 s, the side
      // under an axe is safe for 0.16 s, and the others for 2 - 0.5 + 0.66 + 0.3 = 2.46 s.
      const bool due = !stand.inPosition || (way == aim && now < (shoots ? strikes + 0.05f : clears));
      const float safeFor = due ? std::max(strikes - now, 0.0f) : stand.phaseTime - now + strikes + 0.3f;
      Cell cell = base + way;
      for (int i = 0; i < (shoots ? 3 : 1) && map_.kindOf(cell) != Kind::Wall; ++i, cell = cell + way) {
        note(cell, safeFor, 2);
      }
    }
  }

  void noteLine(const Transform& from, int first, int last, float toll) {
    for (int i = first; i <= last; ++i) {
      const Cell cell = map_.cellAt(from.position() + from.forward() * float(i) * tileSize());
      if (map_.kindOf(cell) == Kind::Wall) break;
      note(cell, 0, toll);
    }
  }

  void noteEnemy(const DROSKAIController& enemy) {
    // The tile it is moving to matters more than the one it stands on, so the target comes first.
    const auto& ground = enemy.targetGroundCollider ? enemy.targetGroundCollider : enemy.parentGroundCollider;
    if (!ground) return;
    const Vec3 place = ground->transform().position();
    const Cell cell = map_.cellAt(place);
    note(cell, 0, 100);
    // Written to the tolls alone: these cells become dearer, but they do not count as risky and so
    // never make the bot wait.
    for (const Cell way : ways) tolls_[cell + way] += 4;
    const int reach = enemy.object().tryGet<Slime>() ? 3 : 1;
    for (int i = 1; i <= reach; ++i) {
      const Cell ahead = map_.cellAt(place + enemy.transform().forward() * float(i) * tileSize());
      i == 1 ? note(ahead, 0, 30) : void(tolls_[ahead] += 8);
    }
  }

  const TileMap& map_;
  std::map<Cell, float> safeFor_, tolls_;
};

// Whether the next stretch of the route can be crossed before anything on it strikes.
bool clearRun(const Dangers& dangers, const std::vector<Cell>& route) {
  // Looks only as far as the first cell without danger. Cell 0 must stay harmless for more than
  // 0.54 s, cell 1 for 0.81 s, and so on. If a later cell fails, setting out is still allowed when
  // the cell before it offers more than 1.5 s to wait on.
  for (std::size_t i = 0; i < route.size() && dangers.risky(route[i]); ++i) {
    if (!dangers.harmless(route[i], float(i + 2) * stepTime))
      return i > 0 && dangers.harmless(route[i - 1], 1.5f);
  }
  return true;
}

bool footingAt(const DROSKPlayerController& hero, const TileMap& map, Cell next) {
  constexpr float aligned = 0.3f;
  const Vec3 feet = map.feetAt(next);
  const GroundCollider* ground = hero.groundUnder(feet);
  const Vec3 here = hero.transform().position();
  // Ground that moves counts only once it lines up with the cell to within 0.3. A hero riding a
  // platform must be lined up himself too, or his step would start between cells. He must have a
  // parent collider by now.
  return ground && glm::distance(standingOn(ground->transform().position()), feet) < aligned &&
         (hero.parentGroundCollider->object().tag != "MovingPlatform" ||
          glm::distance(here, map.feetAt(map.cellAt(here))) < aligned);
}

void stepTowards(MinigameBot& bot, const DROSKPlayerController& hero, Vec3 place) {
  const Camera& camera = *Camera::main();
  const Vec2 spot = camera.worldToScreen(place);
  const Vec2 way = spot - Vec2(camera.worldToScreen(hero.transform().position()));
  // The longer screen axis decides, giving 0 to 3 as an index into the key names. A way of (30,
  // -80) gives 2 + 0, which is Down.
  const int side = std::abs(way.x) > std::abs(way.y) ? way.x > 0 : 2 + (way.y > 0);
  // The first pass presses and the second releases, with a step after each so that the game sees
  // both.
  for (const bool down : {true, false}) {
    if (bot.device == Device::Keys) bot.input().key(std::array{"Left", "Right", "Down", "Up"}[side], down);
    if (bot.device == Device::Pad)
      bot.input().padButton(std::array{"dpleft", "dpright", "dpdown", "dpup"}[side], down);
    if (bot.device == Device::Touch) down ? bot.input().touch(spot) : bot.input().lift();
    if (bot.device == Device::Mouse) {
      bot.input().moveMouse(spot);
      bot.input().mouseButton(down);
    }
    bot.step();
  }
}

}  // namespace

void headForGoal(MinigameBot& bot, const DROSKPlayerController& hero, const PatternRow& level) {
  if (!hero.activate || !hero.idle || hero.skipTurn) return bot.step();
  const TileMap map(level);
  const Dangers dangers(map);
  const Cell here = map.cellAt(hero.transform().position());
  const auto route = map.route(
      here, [&](Cell cell) { return map.kindOf(cell) == Kind::Goal; },
      [&](Cell cell) { return dangers.toll(cell); });
  if (!route || route->empty()) return bot.step();
  if (footingAt(hero, map, route->front()) && clearRun(dangers, *route)) {
    return stepTowards(bot, hero, map.feetAt(route->front()));
  }
  // The way on is closed, so the bot stays unless its own cell strikes within 0.54 s. Then it
  // takes the first plain floor beside it that is harmless for more than 1.08 s.
  if (!dangers.harmless(here, 2 * stepTime)) {
    for (const Cell way : ways) {
      const Cell aside = here + way;
      if (map.kindOf(aside) == Kind::Floor && dangers.harmless(aside, 4 * stepTime)) {
        return stepTowards(bot, hero, map.feetAt(aside));
      }
    }
  }
  bot.step(3);
}

void runWithCake(MinigameBot& bot, const Game1& game, bool wantsHearts) {
  constexpr int lookAhead = 7;  // tiles
  constexpr float berth = 4.6f;
  const DROSKPlayerController* hero = game.activeCharacter;
  if (!hero || !hero->activate || !hero->idle) return bot.step();
  const TileMap map(game.road.row);
  const Dangers dangers(map);
  const Cell here = map.cellAt(hero->transform().position());
  const Cell heart = map.cellAt(game.Heart->transform().position());

  const auto toll = [&](Cell cell) {
    // Time to walk there by rows and columns: two across and one ahead is 3 * 0.27 = 0.81 s.
    const float arrival = float(std::abs(cell.x - here.x) + std::abs(cell.z - here.z)) * stepTime;
    float sum = dangers.harmless(cell, arrival + stepTime) ? 0 : 8;
    // The run goes towards lower z, so stepping back costs extra but stays possible when the way
    // ahead is worse.
    if (cell.z > here.z) sum += 6;
    for (const Ref<Enemy>& eel : game.Enemies) {
      const Vec3 drift = eel->object().get<Rigidbody>()->velocity * std::min(arrival, 0.5f);
      if (arrival > 5 * stepTime) break;  // they will be somewhere else by then
      // The closer the enemy is expected to be, the dearer the cell: 2.6 away costs 4 * (4.6 -
      // 2.6) = 8, and 4.6 or more costs nothing.
      sum += 4 * std::max(berth - glm::distance(eel->transform().position() + drift, map.feetAt(cell)), 0.0f);
    }
    return sum + (!wantsHearts && game.Heart->active() && cell.x == heart.x && std::abs(cell.z - heart.z) < 2
                      ? 20
                      : 0);
  };
  // A heart already passed, or on a cell that cannot be walked, is left alone; the goal is then
  // any cell seven rows ahead.
  const bool chasing = wantsHearts && game.Heart->active() && heart.z <= here.z && map.walkable(heart);
  const auto route = map.route(
      here, [&](Cell cell) { return chasing ? cell == heart : cell.z <= here.z - lookAhead; }, toll);
  route && !route->empty() ? stepTowards(bot, *hero, map.feetAt(route->front())) : bot.step();
}

void playCrowd(MinigameBot& bot) {
  bot.readDialog();
  const Game1& game = bot.the<Game1>();
  while (!bot.ranked()) runWithCake(bot, game, true);
}

}  // namespace mt
