/*
 * Tries out tile patterns by laying them on a temporary ground object and searching for routes
 * over their tiles. findLoaders notes the folder and legend of the loaders in built content, and
 * tryPatterns later loads those patterns and checks them while a pool exists. A Trial compares the
 * edge masks with the walkable cells, then looks for a way from the entries to the exits or the
 * goal. forEachPatternOf stands apart and builds patterns for its caller to inspect.
 */
#include "playtest/PatternLint.h"

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuilder.h"
#include "playtest/Lint.h"
#include "playtest/TileMap.h"
#include "tilegames/drosk/DROSKObjectPool.h"
#include "tilegames/drosk/patterns/PatternLoader.h"
#include "tilegames/drosk/patterns/PatternRow.h"
#include "tilegames/drosk/patterns/PatternSettings.h"

namespace mt {
namespace {

using Cell = TileMap::Cell;
using Kind = Pattern::Type;

// A pattern that stands in the world for as long as this lives.
class Trial {
 public:
  explicit Trial(const Asset<Pattern>& pattern) : pattern_(*pattern) {
    row_.append(pattern, ground_.transform());
  }
  // The row is emptied while the ground it was appended to still exists. This also runs when check
  // throws, so a bad pattern is cleared away before the next one.
  ~Trial() {
    row_.clear();
    World::get().destroyNow({&ground_});
  }

  void check() const {
    const TileMap map(row_);
    const bool hasStart = pattern_.type == Kind::Start || pattern_.type == Kind::Introductory;
    const bool hasGoal = pattern_.type == Kind::End || pattern_.type == Kind::Introductory;
    std::vector<Cell> entries = openings(map, 0, pattern_.bottomEntrances, "bottomEntrances");
    const std::vector<Cell> exits = openings(map, pattern_.gridZ - 1, pattern_.topEntrances, "topEntrances");
    // These two are placed without a look at their masks.
    if ((pattern_.type == Kind::Connector || pattern_.type == Kind::End) && int(entries.size()) < width()) {
      fail("it may follow any pattern, so its bottom row must be open from side to side");
    }
    if (hasStart && findTagged("Start").size() != 1) fail("it needs exactly one start");
    // Play begins at the start tile, so the bottom openings no longer serve as entries, though
    // their mask has been checked above.
    if (hasStart) entries = {map.cellAt(row_.startPosition())};
    if (entries.empty() || (!hasGoal && exits.empty())) fail("it has no way in, or none out");

    // With entries in columns 1 and 3 and exits in 2 and 5, four routes must exist. A goal adds
    // one search for each entry.
    for (const Cell entry : entries) {
      if (hasGoal && !map.route(entry, [&](Cell cell) { return map.kindOf(cell) == TileMap::Kind::Goal; })) {
        fail("its goal cannot be reached");
      }
      for (const Cell exit : exits) {
        if (!map.route(entry, [&](Cell cell) { return cell == exit; })) {
          fail(fmt::format("it cannot be crossed from column {} to column {}", columnOf(entry),
                           columnOf(exit)));
        }
      }
    }
  }

 private:
  static int width() { return PatternSettings::get().gridX; }
  // Cell x falls as the column rises. With a width of 9, x 4 is column 1, x 0 is column 5 and x -4
  // is column 9.
  static int columnOf(Cell cell) { return width() / 2 - cell.x + 1; }
  void fail(const std::string& why) const {
    pattern_.root.fail(fmt::format("pattern \"{}\": {}", pattern_.name, why));
  }

  std::vector<Cell> openings(const TileMap& map, int line, int mask, std::string_view maskName) const {
    std::vector<Cell> open;
    for (int column = 0; column < width(); ++column) {
      const Cell cell =
          map.cellAt(row_.placed()[0].object->transform().toWorld(pattern_.positionOf(column, line)));
      // Bit 0 of the mask stands for the first column. A mask of 5 is binary 101, so columns 1 and
      // 3 must be walkable and the others must not.
      if (map.walkable(cell) != bool(mask >> column & 1)) {
        fail(fmt::format("{} does not match column {} of that edge", maskName, column + 1));
      }
      if (map.walkable(cell)) open.push_back(cell);
    }
    return open;
  }

  const Pattern& pattern_;
  Object& ground_ = Object::create("Trial");
  PatternRow row_;
};

// Folder and legend, of the loaders that the scenes hold.
RunState<std::vector<std::pair<std::string, std::string>>> patternSets;

const LintCheck findLoaders([](Lint&, const BuiltContent& built) {
  for (const Object* root : built.roots) {
    for (const PatternLoader* loader : root->getAllInChildren<PatternLoader>(Search::IncludeInactive)) {
      patternSets->emplace_back(loader->patternLocation, loader->legend);
    }
  }
});

const LintCheck tryPatterns([](Lint& lint) {
  Object& pool = Object::create("Pool");
  pool.add<DROSKObjectPool>();
  // The list is taken and left empty, so a later run does not try these sets again.
  for (const auto& set : std::exchange(*patternSets, {})) {
    const std::string folder = "content/patterns/" + set.first;
    lint.attempt(folder, [&] {
      for (const Asset<Pattern>& pattern : Pattern::loadAll(set.first, set.second)) {
        // This inner attempt keeps a bad pattern from stopping the others of its set, and the
        // outer one catches a failure to load them.
        lint.attempt(folder, [&] { checkPattern(pattern); });
      }
    });
  }
  World::get().destroyNow({&pool});
});

}  // namespace

void checkPattern(const Asset<Pattern>& pattern) { Trial(pattern).check(); }

void forEachPatternOf(const Object& root, const std::function<void(const Object&)>& inspect) {
  for (const PatternLoader* loader : root.getAllInChildren<PatternLoader>(Search::IncludeInactive)) {
    for (const Asset<Pattern>& pattern : Pattern::loadAll(loader->patternLocation, loader->legend)) {
      SceneBuilder builder;
      inspect(builder.add(pattern->root, pattern->name));
    }
  }
}

}  // namespace mt
