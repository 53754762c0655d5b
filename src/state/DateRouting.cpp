/*
 * Picks the scene after a date by precedence: the hub for a dad without a history list, an ending
 * after the last date, then the first interlude whose conditions hold, and the hub again if none
 * does. The caller stores cryingTransition in the run.
 */
#include "state/DateRouting.h"

#include <algorithm>

#include "hub/creator/BuildADadController.h"
#include "state/Utils.h"
#include "state/records/GameState.h"

namespace mt {
namespace {

bool earnsHiddenEnding(const DateInfo& lastDate, const GameState& run) {
  const auto datedTwice = [&](std::string_view key) {
    // A name that is not in the map gives null and counts as not dated twice.
    const DateHistory::Dates* dates = run.dateHistory.DadDateMap.find(key);
    return dates && dates->size() > 1;
  };
  return lastDate.DadName == "Raduvi" && (datedTwice("Revovi") || datedTwice("RevoviFucked")) &&
         BuildADadController::LvlEghtnChck(run.ririrod);
}

auto dadsDatedTwice(const DateHistory& history) {
  return std::ranges::count_if(history.DadDateMap,
                               [](const auto& entry) { return entry.second.size() >= 2; });
}

}  // namespace

Route routeAfter(const DateInfo& lastDate, GameState& run) {
  if (!run.dateHistory.hasListFor(lastDate.DadName)) return {Utils::hubScene};
  if (lastDate.dateNumber == Utils::DatesPerDad) {
    return {earnsHiddenEnding(lastDate, run) ? "CultEnding" : "Epilogue"};
  }

  const auto visited = [&](const char* scene) { return run.GetSceneVisited(scene) != 0; };
  if (!visited("RovivuAccepted")) return {"RovivuAccepted"};
  if (lastDate.dateNumber == 2 && lastDate.DadName == "Raduvi") {
    // The walk home then leads on to the scene that a second date would otherwise bring.
    return visited("RovivuCrying") ? Route{"WalkDuzoHome"} : Route{"WalkDuzoHome", 2};
  }
  if (lastDate.dateNumber == 2 && !visited("RovivuCrying")) return {"RovivuCrying"};
  // This counts dads, not dates: two dates with each of two dads qualify, three dates with one dad
  // do not.
  if (dadsDatedTwice(run.dateHistory) >= 2 && !visited("WalkDuzoHome")) return {"WalkDuzoHome", 0};
  return {Utils::hubScene};
}

}  // namespace mt
