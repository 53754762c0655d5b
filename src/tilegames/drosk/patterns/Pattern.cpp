/*
 * Reads written patterns and turns their grids into the object trees of templates. A legend maps a
 * sign to kinds and a kind to the object that stands for it. GridReader works in two passes: it
 * first places a kind in its cell, then builds the objects, when the names of all the tiles are
 * known. Mistakes in a grid, a mask or a legend's names are reported on the value that holds them.
 */
#include "tilegames/drosk/patterns/Pattern.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "tilegames/drosk/patterns/PatternSettings.h"

namespace mt {
namespace {

// A file under content/patterns.
struct PatternFile : Resource {
  static constexpr std::string_view folder = "patterns";
  static Asset<PatternFile> load(const ResourceFile& file) {
    auto loaded = std::make_shared<PatternFile>();
    loaded->root = file.parse();
    return loaded;
  }

  Value root;
};

// What the signs of a grid stand for.
struct Legend {
  void read(const std::string& name) {
    const Value root = resources::load<PatternFile>("legends/" + name)->root;
    root.allowKeys({"like", "kinds", "signs"});
    // The legend that this one is like is read first, so that the entries below replace its own.
    // Since signs may be left out, a legend can give new objects to the kinds and keep the grid's
    // signs as they were.
    if (const Value* like = root.find("like")) read(like->asText());
    for (const auto& [key, value] : root.at("kinds").asMap()) kinds[key] = value;
    if (const Value* more = root.find("signs")) {
      for (const auto& [key, value] : more->asMap()) signs[key] = value;
    }
  }

  OrderedMap<Value> kinds;  // an object, or a list of them that is dealt out across the grid
  OrderedMap<Value> signs;  // the kinds that stand in such a cell
};

// Turns a written grid into the objects of a pattern.
class GridReader {
 public:
  GridReader(Pattern& pattern, const Legend& legend, int stagger)
      : pattern_(pattern), legend_(legend), stagger_(stagger) {}

  Value::List read(const Value& grid) {
    const int width = PatternSettings::get().gridX;
    // Spaces between the signs are only for the eye, and the trim drops blank lines around the
    // grid.
    std::vector<std::string> rows = split(trim(replaceAll(grid.asText(), " ", "")), "\n");
    // The text begins at the top, while row 0 is at the bottom.
    std::ranges::reverse(rows);
    // This must be set before anything is placed, because positionOf measures from the middle row.
    pattern_.gridZ = int(rows.size());
    for (int row = 0; row < pattern_.gridZ; ++row) {
      if (int(rows[row].size()) != width)
        grid.fail(fmt::format("\"{}\" is not {} tiles wide", rows[row], width));
      for (int column = 0; column < width; ++column) readSign(rows[row].substr(column, 1), column, row, grid);
      // The sides stand one column outside the grid, at -1 and at width. A legend must therefore
      // define both kinds, though either may be null. With three variants, row 0 takes variant 0
      // in the first pattern, 2 in the second and 4 % 3 = 1 in the third.
      place("leftSide", -1, row, row + 2 * stagger_, grid);
      place("rightSide", width, row, row + 2 * stagger_, grid);
    }

    Value::List objects;
    for (const Placed& placed : placed_) objects.push_back(objectOf(placed));
    return objects;
  }

 private:
  struct Placed {
    std::string kind, name;
    Vec3 position;
    Value node;
  };

  void readSign(const std::string& sign, int column, int row, const Value& grid) {
    const Value* kinds = legend_.signs.find(sign);
    if (!kinds) grid.fail(unknownName("sign", sign, legend_.signs.keys()));
    // All the kinds of a sign share its cell. Passing column + row as the variant makes a list of
    // two alternate like a chessboard.
    for (const Value& kind : kinds->asList()) place(kind.asText(), column, row, column + row, kind);
  }

  void place(const std::string& kind, int column, int row, int variant, const Value& source) {
    const Value* node = legend_.kinds.find(kind);
    if (!node) source.fail(unknownName("kind", kind, legend_.kinds.keys()));
    if (node->isList()) node = &node->asList().at(variant % node->asList().size());
    // Null stands for nothing at all. Inside a list it leaves gaps, so that scenery can stand in
    // some rows only.
    if (node->isNull()) return;
    // The cell is part of the name, as in "wall 2 3", so that a switch can point at single tiles.
    placed_.push_back(
        {kind, fmt::format("{} {} {}", kind, column, row), pattern_.positionOf(column, row), *node});
  }

  Value objectOf(const Placed& placed) const {
    Value::Map keys{{"name", placed.name}};
    Vec3 position = placed.position;
    for (const auto& [key, value] : placed.node.asMap()) {
      if (key == "position") {
        // A position in the legend is an offset from the cell, so it is added here, and the sum is
        // written once after the loop.
        position += fromValue<Vec3>(value);
      } else if (key == "switches") {
        // The legend names a kind, and the component gets the names of the tiles of that kind in
        // this grid. If there are none, the list is empty and no error is raised.
        keys.emplace_back("ButtonTile", Value::Map{{"switchConnectedTiles", namesOfKind(value.asText())}});
      } else {
        keys.emplace_back(key, value);
      }
    }
    keys.emplace_back("position", toValue(position));
    return Value(keys).locateLike(placed.node);
  }

  Value::List namesOfKind(const std::string& kind) const {
    Value::List names;
    // This relies on placed_ being complete, as a switch may be placed before the tiles that it
    // works.
    for (const Placed& placed : placed_) {
      if (placed.kind == kind) names.push_back(placed.name);
    }
    return names;
  }

  Pattern& pattern_;
  const Legend& legend_;
  int stagger_;  // keeps patterns from all beginning with the same scenery
  std::vector<Placed> placed_;
};

// "..###.." has the outer two columns on each side open; no mask means that all are.
int readMask(const Value* written) {
  const int width = PatternSettings::get().gridX;
  // Sets the lowest bits, one to a column: a width of 7 gives 127.
  if (!written) return (1 << width) - 1;
  const std::string signs = replaceAll(written->asText(), " ", "");
  if (int(signs.size()) != width || signs.find_first_not_of(".#") != signs.npos) {
    written->fail(fmt::format("expected {} signs, each . for open or # for shut", width));
  }
  int mask = 0;
  // Column 0 goes to the lowest bit, so "..###.." gives 1 + 2 + 32 + 64 = 99.
  for (int column = 0; column < width; ++column) mask |= (signs[column] == '.') << column;
  return mask;
}

Asset<Pattern> readPattern(const std::string& name, const Value& source, const Legend& legend, int index) {
  source.allowKeys({"type", "enemyType", "enemyCount", "topEntrances", "bottomEntrances", "grid"});
  auto pattern = std::make_shared<Pattern>();
  pattern->name = name;
  pattern->type = fromValue<Pattern::Type>(source.at("type"));
  // Only this type must name an enemy tier and a count. The others keep the defaults, and
  // LevelChooser counts them as free.
  if (pattern->type == Pattern::Type::Enemy) {
    pattern->enemyType = fromValue<Pattern::EnemyType>(source.at("enemyType"));
    pattern->enemyCount = source.at("enemyCount").asInt();
  }
  pattern->topEntrances = readMask(source.find("topEntrances"));
  pattern->bottomEntrances = readMask(source.find("bottomEntrances"));
  // Reading the grid also sets the pattern's gridZ, besides returning its tiles.
  const Value::List tiles = GridReader(*pattern, legend, index).read(source.at("grid"));
  pattern->root = Value(Value::Map{{"children", tiles}}).locateLike(source);
  return pattern;
}

}  // namespace

EnumNames namesOf(Pattern::Type) {
  using enum Pattern::Type;
  return {{"Start", Start}, {"Connector", Connector}, {"Easy", Easy}, {"Medium", Medium},
          {"Hard", Hard},   {"Enemy", Enemy},         {"End", End},   {"Introductory", Introductory}};
}

EnumNames namesOf(Pattern::EnemyType) {
  using enum Pattern::EnemyType;
  return {{"Easy", Easy}, {"Easy_Boss", Easy_Boss}, {"Medium", Medium}, {"Medium_Boss", Medium_Boss},
          {"Hard", Hard}, {"Hard_Boss", Hard_Boss}};
}

std::vector<Asset<Pattern>> Pattern::loadAll(const std::string& folder, const std::string& legend) {
  Value::Map sources;
  for (const std::string& name : resources::names(PatternFile::folder, folder + "/")) {
    const auto file = resources::load<PatternFile>(name);
    // Gathers the patterns of all the files before any is read, so that their numbering in readAll
    // runs on from file to file.
    std::ranges::copy(file->root.asMap(), std::back_inserter(sources));
  }
  return readAll(sources, legend);
}

std::vector<Asset<Pattern>> Pattern::readAll(const Value& patterns, const std::string& legendName) {
  Legend legend;
  legend.read(legendName);
  std::vector<Asset<Pattern>> read;
  for (const auto& [name, source] : patterns.asMap()) {
    // The size before the push is the pattern's index, which serves as the stagger of its scenery.
    read.push_back(readPattern(name, source, legend, int(read.size())));
  }
  return read;
}

Vec3 Pattern::positionOf(int column, int row) const {
  // Both halves are whole-number divisions. With 7 columns, x runs from 3 tiles at column 0 to -3
  // at column 6. With 8 rows, z runs from 3 at row 0 to -4 at row 7, so the origin stays on a row
  // and not between two.
  return Vec3(PatternSettings::get().gridX / 2 - column, 0, (gridZ - 1) / 2 - row) * tileSize();
}

}  // namespace mt
