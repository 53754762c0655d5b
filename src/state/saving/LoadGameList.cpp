/*
 * Keeps the shared list of saved runs, either by rereading the folder or by slotting in one run
 * without touching the files. Both ways order the runs by CompareTo, where a negative result puts
 * a run earlier.
 */
#include "state/saving/LoadGameList.h"

#include <algorithm>

#include "engine/Engine.h"
#include "state/records/GameState.h"
#include "state/saving/StandaloneSaveHelper.h"

namespace mt {

REGISTER_COMPONENT(LoadGameList);

void LoadGameList::ReloadSaves() {
  log::info("refreshing saves list");
  *saveFilesList = StandaloneSaveHelper::GetSaves();
}

void LoadGameList::ensureRead() {
  // An empty list is the one sign of not having read, so with no saves each call reads the folder
  // again.
  if (SaveCount() == 0) ReloadSaves();
}

void LoadGameList::AddSave(std::shared_ptr<GameState> state) {
  auto& runs = *saveFilesList;
  log::info("SaveFilesList length is {}", runs.size());
  log::info("GameState playerName is {}", state->playerName);
  RemoveOlder(*state);
  // The search follows the removal because erasing would invalidate its iterator. A run that ties
  // with a listed one goes in front of it.
  const auto firstNotNewer =
      std::ranges::find_if(runs, [&](const auto& run) { return state->CompareTo(*run) <= 0; });
  runs.insert(firstNotNewer, std::move(state));
  log::info("Saved to list!");
}

void LoadGameList::RemoveOlder(const GameState& state) {
  std::erase_if(*saveFilesList,
                [&](const auto& run) { return run->lastSaveFileName == state.lastSaveFileName; });
}

}  // namespace mt
