#pragma once

#include <optional>
#include <string>

namespace mt {

class GameState;
struct DateInfo;

// Where the story goes after a score screen.
struct Route {
  std::string scene;
  std::optional<int> cryingTransition;  // the new value of "RovivuCryingTransition"

  bool operator==(const Route&) const = default;
};

// `lastDate` is in the run's history already. A third date leads to "Epilogue" or "CultEnding", any other to
// an interlude that is due, or to the hub.
Route routeAfter(const DateInfo& lastDate, GameState& run);

}  // namespace mt
