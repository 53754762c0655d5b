#pragma once

#include <string>

#include "engine/core/Codec.h"

namespace mt {

// The grid that all tile games share, from content/text/XML/patternSettings.xml.
struct PatternSettings {
  static void describe(Type<PatternSettings>& type);
  // Read once a run. A broken file is logged and leaves the defaults.
  static const PatternSettings& get();

  std::string patternPath;
  std::string levelTilePath;
  float tiledSize = 0;      // a tile's edge, in units
  int gridX = 0;            // a pattern's width, in tiles
  float playerYOffset = 0;  // from a tile's origin up to the feet of whoever stands on it
};

inline float tileSize() { return PatternSettings::get().tiledSize; }
// Where a character stands on the tile whose origin is there.
inline Vec3 standingOn(Vec3 tile) { return tile + axis::up * PatternSettings::get().playerYOffset; }

}  // namespace mt
