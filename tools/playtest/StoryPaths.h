#pragma once

#include <optional>
#include <set>
#include <string>

#include "narrative/script/StoryScript.h"

namespace mt {

// Where a story can go from its entry blocks, whatever the player chooses and whatever the run has stored.
struct StoryPaths {
  explicit StoryPaths(const StoryScript& script);

  std::set<const StoryBlock*> reached;
  std::set<const StoryCommand*> choicesWithoutLine;
  std::set<const StoryCommand*> choicesBeyond(int room) const;
  std::set<const StoryBlock*> deadEnds;

 private:
  std::set<std::pair<int, const StoryCommand*>> options_;  // each with its place in the box
};

struct PointRange {
  int lowest = 0;
  int highest = 0;
};

// Of the totals that a dad can have when a date ends.
PointRange pointRange(const StoryScript& script, const std::string& dad);

}  // namespace mt
