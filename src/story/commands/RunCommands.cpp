/*
 * Carries out the commands that leave a scene, save the run or announce its end. Both transitions
 * hand the scene, block and command index to the TransitionManager; the swipe then waits as a
 * coroutine, while the direct load finishes its block at once. Their shared lint checks the
 * destination beforehand.
 */
#include "story/commands/RunCommands.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "narrative/script/StoryScript.h"
#include "shell/TransitionManager.h"
#include "state/MainGameController.h"
#include "state/records/BrackleGameState.h"

namespace mt {

REGISTER_COMMAND(TransitionSwipeIn, "TransitionSwipeIn");
REGISTER_COMMAND(TransitionLoadScene, "TransitionLoadScene");
REGISTER_COMMAND(GameSavePoint, "GameSavePoint");
REGISTER_COMMAND(EndGameFlag, "EndGameFlag");
REGISTER_COMMAND(SetAchievement, "SetAchievement");

std::string TransitionCommand::resumeBlock() const {
  return blockName == "none" || blockName == "null" || blockName == "empty" ? "" : blockName;
}

void TransitionCommand::lint() const {
  // A swipe with loadAfter false does not end the path, so its scene and block go unchecked.
  if (!endsPath()) return;
  if (!scenes::exists(sceneToLoad)) source.fail(unknownName("scene", sceneToLoad, scenes::names()));
  const auto story = resources::find<StoryScript>(sceneToLoad);
  // The block is looked up only if the scene has a story of its own name and resumeBlock leaves a
  // name. A swipe's default, "START", is such a name and is checked like any other.
  if (story && !resumeBlock().empty() && !story->block(blockName, source).entry) {
    source.fail(
        fmt::format("in {}, write the block as \"=== {}\": it is entered from here", sceneToLoad, blockName));
  }
}

void TransitionSwipeIn::describe(Type<TransitionSwipeIn>& type) {
  type.field("sceneToLoad", &TransitionSwipeIn::sceneToLoad)
      .field("loadAfter", &TransitionSwipeIn::loadAfter)
      .field("blockName", &TransitionSwipeIn::blockName)
      .field("commandIndex", &TransitionSwipeIn::commandIndex)
      .field("setGameState", &TransitionSwipeIn::setGameState);
}

Sequence TransitionSwipeIn::perform(StoryCursor&) const {
  // A story that is resumed at this very command is still under the last swipe, which would swallow this one.
  if (TransitionManager::Instance()->changingScene())
    co_await until([] { return !TransitionManager::Instance()->hidesScene(); });
  TransitionManager::Instance()->SwipeIn(sceneToLoad, loadAfter, resumeBlock(), commandIndex, setGameState);
  // The wait is a fixed time counted from the call above, not a question to the manager whether
  // the screen is covered.
  co_await seconds(TransitionManager::SwipeInDelay);
}

void TransitionLoadScene::describe(Type<TransitionLoadScene>& type) {
  type.field("sceneToLoad", &TransitionLoadScene::sceneToLoad, required)
      .field("blockName", &TransitionLoadScene::blockName)
      .field("commandIndex", &TransitionLoadScene::commandIndex);
}

void TransitionLoadScene::OnEnter(StoryCursor& cursor) const {
  TransitionManager::Instance()->LoadScene(sceneToLoad, resumeBlock(), commandIndex, true);
  // Without this the block would go on to its next command while the scene is being changed.
  cursor.next = StoryCursor::end;
}

void GameSavePoint::OnEnter(StoryCursor& cursor) const {
  MainGameController& game = *MainGameController::Instance();
  // The point is set before the save so that the save can include it. One past this command is
  // stored: a save point at index 7 resumes at 8, and does not save again. With no snapshot the
  // save still goes ahead, without a new point.
  if (BrackleGameState* snapshot = game.snapshot())
    snapshot->setResumePoint(cursor.block->name, cursor.index + 1);
  game.Save(true, true);
}

void EndGameFlag::OnEnter(StoryCursor&) const {
  log::info("You did it.");
  EndGameEvent.raise();
}

void SetAchievement::describe(Type<SetAchievement>& type) {
  type.field("API_ID", &SetAchievement::API_ID, required);
}

}  // namespace mt
