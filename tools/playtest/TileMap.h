#pragma once

#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace mt {

class PatternRow;

// Placed patterns as a walker finds them at this moment, measured with the same casts that characters use.
class TileMap {
 public:
  // Tiles along the world's x and z.
  struct Cell {
    Cell operator+(Cell other) const { return {x + other.x, z + other.z}; }
    Cell operator-(Cell other) const { return {x - other.x, z - other.z}; }
    auto operator<=>(const Cell&) const = default;

    int x = 0, z = 0;
  };
  // A Ferry is any cell that a moving platform visits. Pots count as Floor, and so do buttons that were
  // pressed.
  enum class Kind { Pit, Wall, Gate, Floor, Button, Bumper, Conveyor, Ferry, Goal };
  using Wanted = std::function<bool(Cell)>;
  using Toll = std::function<float(Cell)>;

  explicit TileMap(const PatternRow& row);

  Cell cellAt(Vec3 position) const;
  Vec3 feetAt(Cell cell) const;
  Kind kindOf(Cell cell) const;
  bool walkable(Cell cell) const { return kindOf(cell) > Kind::Gate; }

  // The cells to step to, one after another, on the cheapest way to a wanted one. A step costs 1 and the
  // cell's toll. Rides on conveyors are left out.
  std::optional<std::vector<Cell>> route(Cell from, const Wanted& wanted, const Toll& toll = {}) const;

 private:
  struct Tile {
    Kind kind = Kind::Pit;
    Cell push;
  };

  Tile probe(Cell cell) const;
  std::optional<Cell> restAfter(Cell step, bool gatesOpen) const;

  Vec3 origin_;
  std::map<Cell, Tile> tiles_;
};

}  // namespace mt
