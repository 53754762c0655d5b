#pragma once

#include <string>

#include "engine/core/Codec.h"

namespace mt {

// The grid that all tile games share, from content/text/XML/patternSettings.xml.
struct PatternSettings {
  static void describe(Type<PatternSettings>& type);
  // Read once a run, when the game starts, or on first use where it does not (tools, tests of written
  // scenes). A broken file is logged with its line and leaves the defaults.
  static const PatternSettings& get();

  // The defaults are the file's, so that the games play on when it is damaged.
  std::string patternPath = "patterns";
  std::string levelTilePath = "templates/tiles";
  float tiledSize = 4;      // a tile's edge, in units
  int gridX = 7;            // a pattern's width, in tiles
  float playerYOffset = 2;  // from a tile's origin up to the feet of whoever stands on it
};

inline float tileSize() { return PatternSettings::get().tiledSize; }
// Where a character stands on the tile whose origin is there.
inline Vec3 standingOn(Vec3 tile) { return tile + axis::up * PatternSettings::get().playerYOffset; }

}  // namespace mt
