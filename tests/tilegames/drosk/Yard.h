#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/Engine.h"
#include "playtest/Driver.h"
#include "tilegames/drosk/characters/DROSKAIController.h"
#include "tilegames/drosk/characters/DROSKPlayerController.h"
#include "tilegames/drosk/patterns/PatternRow.h"

namespace mt {

// One grid in the dock's legend, with the player on its S. Places are {column, row} from its bottom left.
// The arrow keys are as in the board game: Left goes up the grid, and Up goes right.
class Yard : public testing::Test {
 protected:
  using Place = std::pair<int, int>;

  void lay(const std::string& grid, PatternRow::Heading heading = PatternRow::Heading::MinusZ);
  Place placeOf(const Component& thing) const;
  // One tap, and the step that it starts.
  void walk(const std::string& key, int steps = 1);
  Place heroPlace() const { return placeOf(*hero); }

  Driver game{{.scene = ""}};
  PatternRow row;
  Ref<DROSKPlayerController> hero;
};

}  // namespace mt
