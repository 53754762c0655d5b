/*
 * Keeps clones of the run in two stacks, both used from the back. The last of points is the
 * current position, and the last of rewound is the next step forward. Save point commands add to
 * the first, while Rewind and FastForward move one clone across and load a copy of the latest.
 */
#include "state/saving/SaveHistory.h"

#include "engine/Engine.h"
#include "state/MainGameController.h"
#include "state/records/GameState.h"
#include "story/commands/RunCommands.h"

namespace mt {
namespace {

constexpr std::size_t mostPoints = 10;  // each holds the player's portrait

struct History {
  std::vector<std::shared_ptr<GameState>> points, rewound;
};

RunState<History> history;

void addPoint(const std::string& blockName, int commandIndex, const std::type_info& type) {
  const MainGameController& game = *MainGameController::Instance();
  // The type is tested first, so other commands never cause a snapshot.
  if (type != typeid(GameSavePoint) || !game.snapshot()) return;
  if (history->points.size() == mostPoints) history->points.erase(history->points.begin());
  // A new point starts a new course, which the rewound points no longer follow.
  history->rewound.clear();
  GameState& point = *history->points.emplace_back(game.currentGameState->clone());
  // The run resumes after the save point: one at index 4 resumes at 5, so loading does not run the
  // same command again.
  point.currentDadDate->brackleState.setResumePoint(blockName, commandIndex + 1);
}

void moveLast(std::vector<std::shared_ptr<GameState>>& from, std::vector<std::shared_ptr<GameState>>& to) {
  to.push_back(from.back());
  from.pop_back();
}

// A clone is loaded so that play cannot alter the stored point.
void loadLatest() { MainGameController::Instance()->LoadGame(history->points.back()->clone()); }

}  // namespace

REGISTER_COMPONENT(SaveHistory);

void SaveHistory::describe(Type<SaveHistory>& type) { type.field("startScene", &SaveHistory::startScene); }

void SaveHistory::onCreate() { keep(StoryCommand::OnCommandEvent.subscribe(addPoint)); }

void SaveHistory::Rewind() {
  if (history->points.empty()) return;
  // From points A, B, C this moves C away and loads B. A lone point stays and is loaded again.
  if (history->points.size() > 1) moveLast(history->points, history->rewound);
  loadLatest();
}

void SaveHistory::FastForward() {
  if (history->rewound.empty()) return;
  moveLast(history->rewound, history->points);
  loadLatest();
}

void SaveHistory::Clear() { *history = {}; }

std::string SaveHistory::debugText() {
  return fmt::format("Save points: {}, rewound: {}", history->points.size(), history->rewound.size());
}

}  // namespace mt
