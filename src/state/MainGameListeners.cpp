// How the game controller follows the story, so that the run can be saved at any moment.

#include "engine/Engine.h"
#include "narrative/commands/DialogCommands.h"
#include "narrative/commands/FlowCommands.h"
#include "narrative/commands/SoundCommands.h"
#include "narrative/commands/StageCommands.h"
#include "state/MainGameController.h"
#include "state/records/GameState.h"
#include "story/commands/CastCommands.h"
#include "story/commands/PointCommands.h"
#include "story/commands/RunCommands.h"

namespace mt {

// Two handlers are shared: a camera pan and a camera fade both end in CameraMovedListener, and
// starting or stopping music both end in MusicSetListener, so the snapshot holds whichever came
// last.
void MainGameController::listenToStory() {
  using Self = MainGameController;
  keep(StoryCommand::OnCommandEvent.subscribe(this, &Self::CommandBlockListener));
  keep(SetVariableCommand::SetVariableEvent.subscribe(this, &Self::SetVariableListener));
  keep(PortraitCommand::PortraitChangedEvent.subscribe(this, &Self::PortraitChangedListener));
  keep(CameraPanCommand::CameraMovedEvent.subscribe(this, &Self::CameraMovedListener));
  keep(CameraFadeCommand::CameraMovedEvent.subscribe(this, &Self::CameraMovedListener));
  keep(PlayMusicCommand::CueMusicEvent.subscribe(this, &Self::MusicSetListener));
  keep(StopMusicCommand::CueMusicEvent.subscribe(this, &Self::MusicSetListener));
  keep(SetSayDialogCommand::SetEvent.subscribe(this, &Self::SetSayDialogListener));
  keep(SetMenuDialogCommand::SetEvent.subscribe(this, &Self::SetMenuDialogListener));
  // DadPointsCommand raises several events, and one handler takes them all; an event added to
  // events() is followed without a change here.
  for (auto* scored : DadPointsCommand::events()) keep(scored->subscribe(this, &Self::DadPointsListener));
  keep(ExpressionChange::OnChangedEvent.subscribe(this, &Self::FacialExpressionChangedListener));
  keep(EndGameFlag::EndGameEvent.subscribe(this, &Self::EndGameFlag_EndGameEvent));
}

// The pointer leads into the current date and is not owned by the caller. Ask again each time
// instead of keeping it, since finishing the date or swapping the run takes the snapshot away.
// Null is how the listeners below know that no date is on.
BrackleGameState* MainGameController::snapshot() const {
  return currentGameState->currentDadDate ? &currentGameState->currentDadDate->brackleState : nullptr;
}

void MainGameController::DadPointsListener(const std::string& name, const std::string& pointType,
                                           int points) {
  if (const auto& date = currentGameState->currentDadDate) date->AddPoints(name, pointType, points);
}

void MainGameController::DadPointsMinMaxListener(const std::string& name, int min, int max) {
  if (const auto& date = currentGameState->currentDadDate) date->SetMinMaxPoints(name, min, max);
}

void MainGameController::FacialExpressionChangedListener(const std::string& character,
                                                         const std::string& expression) {
  if (snapshot()) snapshot()->SaveStageStateFacialExpression(character, expression);
}

// Each command other than a menu moves the resume point to itself. With a line at index 4 and
// choices at 5, 6 and 7, the point stays at 4 while the choices are up. The type is compared
// exactly, so the type of a class derived from MenuCommand would move the point.
void MainGameController::CommandBlockListener(const std::string& blockName, int commandIndex,
                                              const std::type_info& type) {
  log::info("Current Block: {} Command Index:{} Type :{}", blockName, commandIndex, typeName(type));
  // A save among choices resumes at the line before them, which brings them all up again.
  if (snapshot() && type != typeid(MenuCommand)) snapshot()->setResumePoint(blockName, commandIndex);
}

// Variables belong to the run and not to the date's snapshot, so unlike its neighbours this
// handler also records between dates.
void MainGameController::SetVariableListener(const StoryVariable& variable) {
  currentGameState->SaveVar(variable);
}

void MainGameController::PortraitChangedListener(const PortraitChangeRecord& options) {
  if (snapshot()) snapshot()->SaveStageStatePortrait(options);
}

void MainGameController::CameraMovedListener(const CameraView& view) {
  // Logged for each move, while the second message appears only when a date takes the view; the
  // first without the second means that the move came between dates.
  log::info("CameraListener");
  if (!snapshot()) return;
  log::info("CameraListener SET");
  snapshot()->SaveCameraState(view);
}

void MainGameController::MusicSetListener(const std::string& clipName) {
  if (snapshot()) snapshot()->SaveSong(clipName);
}

void MainGameController::SetSayDialogListener(const std::string& dialogName) {
  if (snapshot()) snapshot()->SaveSayDialog(dialogName);
}

void MainGameController::SetMenuDialogListener(const std::string& dialogName) {
  if (snapshot()) snapshot()->SaveMenuDialog(dialogName);
}

}  // namespace mt
