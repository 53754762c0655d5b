#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace mt {

// A block of tiles that levels are put together from; docs/tile-games.md has the format. It is entered at its
// +z edge, the bottom, and left at its -z edge, the top. Its origin is on the middle row.
struct Pattern : Template {
  enum class Type { Start, Connector, Easy, Medium, Hard, Enemy, End, Introductory };
  enum class EnemyType { Easy, Easy_Boss, Medium, Medium_Boss, Hard, Hard_Boss };
  friend EnumNames namesOf(Type);
  friend EnumNames namesOf(EnemyType);

  // Every pattern in that folder of content/patterns, made of the legend's tiles. Throws Error.
  static std::vector<Asset<Pattern>> loadAll(const std::string& folder, const std::string& legend);
  // The same from a map of names to patterns.
  static std::vector<Asset<Pattern>> readAll(const Value& patterns, const std::string& legend);

  // Row 0 is at the bottom, and column 0 on the left of the written grid.
  Vec3 positionOf(int column, int row) const;

  int enemyCount = 0;
  Type type = Type::Start;
  EnemyType enemyType = EnemyType::Easy;
  int gridZ = 7;  // rows
  // A bit for each column where that edge is open; column 0 has the lowest.
  int topEntrances = 0;
  int bottomEntrances = 0;
};

}  // namespace mt
