/*
 * Casts rays at the grid cells of the placed patterns once, at construction, and answers later
 * questions from those records. Cells count tiles from the first placed object, so the row can't
 * be empty. route searches the records and asks restAfter where each step ends. A door or button
 * that changes afterwards shows up just in a new map.
 */
#include "playtest/TileMap.h"

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "tilegames/drosk/patterns/PatternRow.h"
#include "tilegames/drosk/patterns/PatternSettings.h"
#include "tilegames/drosk/tiles/MovingPlatform.h"
#include "tilegames/drosk/tiles/Switches.h"

namespace mt {
namespace {

constexpr int groundLayer = 8, barrierLayer = 9;
constexpr int longestRide = 64;  // tiles; conveyors that take longer run in a circle

}  // namespace

TileMap::TileMap(const PatternRow& row) : origin_(row.placed().at(0).object->transform().position()) {
  for (const auto& [object, pattern] : row.placed()) {
    for (int line = 0; line < pattern->gridZ; ++line) {
      for (int column = 0; column < PatternSettings::get().gridX; ++column) {
        const Cell cell = cellAt(object->transform().toWorld(pattern->positionOf(column, line)));
        tiles_[cell] = probe(cell);
      }
    }
    // Runs after this pattern's probes, so a platform's cells replace what the casts found there.
    // With negativeMoves 1 and positiveMoves 2, i runs from -1 to 2 and marks four cells, inside
    // the grid or not.
    for (const MovingPlatform* platform : object->getAllInChildren<MovingPlatform>()) {
      for (int i = -platform->negativeMoves; i <= platform->positiveMoves; ++i) {
        tiles_[cellAt(platform->transform().toWorld(axis::right * float(i) * tileSize()))].kind = Kind::Ferry;
      }
    }
  }
}

TileMap::Cell TileMap::cellAt(Vec3 position) const {
  const Vec3 tiles = (position - origin_) / tileSize();
  return {roundToInt(tiles.x), roundToInt(tiles.z)};
}

Vec3 TileMap::feetAt(Cell cell) const { return standingOn(origin_ + Vec3(cell.x, 0, cell.z) * tileSize()); }

TileMap::Kind TileMap::kindOf(Cell cell) const {
  const auto found = tiles_.find(cell);
  return found == tiles_.end() ? Kind::Pit : found->second.kind;
}

// Looks for barriers before ground, so a wall or closed door hides the floor beneath it. An open
// door counts as Floor without a second cast.
TileMap::Tile TileMap::probe(Cell cell) const {
  const Vec3 feet = feetAt(cell), above = feet + axis::up * 2.0f * tileSize();
  const auto barrier = physics::linecast(above, feet + axis::up, {.layers = {barrierLayer}});
  if (barrier && barrier->object().tag != "Smashable") {
    const Ref<Door> door = barrier->object().getInParents<Door>();
    return {!door ? Kind::Wall : door->doorOpened ? Kind::Floor : Kind::Gate};
  }
  const auto hit = physics::linecast(above, feet - axis::up, {.layers = {groundLayer}});
  if (!hit) return {};
  const Transform& tile = *hit->object().get<GroundCollider>()->levelTile;
  const std::string& tag = hit->object().tag;
  if (tag == "Goal") return {Kind::Goal};
  if (tag == "ChangeDirection") return {Kind::Bumper};
  if (tag == "ButtonTile" && !tile.object().get<ButtonTile>()->switchedOn) return {Kind::Button};
  if (tag != "SlidingPlatform") return {Kind::Floor};
  const IDriveableTile& belt = *tile.object().tryGet<IDriveableTile>();
  // The belt's direction is relative to its parent, so it is turned first and then rounded to
  // whole cells: 0.9999 becomes 1.
  const Vec3 push = tile.parent()->rotation() * Vec3(belt.GetHorizontal(), 0, belt.GetVertical());
  return {Kind::Conveyor, {roundToInt(push.x), roundToInt(push.z)}};
}

// Follows conveyors to the cell where the walker stops. Gives nothing for a ride in a circle, or
// for a bumper, although walkable() accepts bumpers.
std::optional<TileMap::Cell> TileMap::restAfter(Cell step, bool gatesOpen) const {
  for (int ride = 0; ride < longestRide && kindOf(step) == Kind::Conveyor; ++ride)
    step = step + tiles_.at(step).push;
  const Kind kind = kindOf(step);
  if (kind == Kind::Conveyor || kind == Kind::Bumper) return {};
  if (!walkable(step) && !(kind == Kind::Gate && gatesOpen)) return {};
  return step;
}

// Takes the cheapest unfinished way first, which is right as long as tolls aren't negative. The
// pressed button is part of the state, so a cell can be crossed again once gates are open. An
// empty list means that from is itself wanted; nullopt means that no way exists.
std::optional<std::vector<TileMap::Cell>> TileMap::route(Cell from, const Wanted& wanted,
                                                         const Toll& toll) const {
  using State = std::pair<Cell, bool>;  // and whether a button has been pressed on the way
  std::multimap<float, std::pair<State, std::vector<Cell>>> frontier{{0, {{from, false}, {}}}};
  std::set<State> settled;
  while (!frontier.empty()) {
    const auto next = frontier.extract(frontier.begin());
    const auto& [state, steps] = next.mapped();
    if (!settled.insert(state).second) continue;
    if (wanted(state.first)) return steps;
    for (const Cell way : {Cell{0, -1}, Cell{0, 1}, Cell{-1, 0}, Cell{1, 0}}) {
      const Cell step = state.first + way;
      const std::optional<Cell> rest = restAfter(step, state.second);
      if (!rest) continue;
      std::vector<Cell> longer = steps;
      longer.push_back(step);
      const State reached{*rest, state.second || kindOf(*rest) == Kind::Button};
      // The toll is that of the resting cell, while the list holds the cell stepped on. Cost 3 and
      // toll 0.5 give 4.5.
      frontier.emplace(next.key() + 1 + (toll ? toll(*rest) : 0), std::pair(reached, std::move(longer)));
    }
  }
  return {};
}

}  // namespace mt
