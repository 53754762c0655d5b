#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RunState.h"

namespace mt {

class GameState;

// The runs that the save folder offers. Placed in a scene, it reads the folder again.
class LoadGameList : public Component {
 public:
  // Newest first. These are never played: play a clone.
  static inline RunState<std::vector<std::shared_ptr<GameState>>> saveFilesList;

  static void ReloadSaves();
  static void ensureRead();  // reads the folder unless a run is listed
  static int SaveCount() { return static_cast<int>(saveFilesList->size()); }
  // Takes the place of the listed run of the same file.
  static void AddSave(std::shared_ptr<GameState> state);
  static void RemoveSave(std::shared_ptr<GameState> state) { std::erase(*saveFilesList, state); }

 private:
  static void RemoveOlder(const GameState& state);  // the listed run of the same file

  void onCreate() override { ReloadSaves(); }
};

}  // namespace mt
