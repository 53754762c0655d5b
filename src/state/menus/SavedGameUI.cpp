/*
 * Shows one saved run as a row and carries out its loading and deletion. Loading first raises an
 * event that makes the created rows ignore further presses, then gives the controller a copy of
 * the run. Deletion has two stages: TriggerDelete tells the listeners and starts the animation,
 * and DeleteSelf removes the file, the list entry and the row, either when the animation ends or
 * when the row is disabled before that.
 */
#include "state/menus/SavedGameUI.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/render/Texture.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/TransitionManager.h"
#include "state/MainGameController.h"
#include "state/Utils.h"
#include "state/records/GameState.h"
#include "state/saving/LoadGameList.h"
#include "state/saving/StandaloneSaveHelper.h"

namespace mt {
namespace {

// Puts a blank before each character in the range and trims the ends. "DarkCave2" becomes "Dark
// Cave2" with the capitals and then "Dark Cave 2" with the digits; "12" becomes "1 2", since each
// digit counts alone.
std::string blankBefore(char first, char last, std::string_view text) {
  std::string spaced;
  for (const char letter : text) {
    if (letter >= first && letter <= last) spaced += ' ';
    spaced += letter;
  }
  // For text that is empty or all blanks the search gives npos, and adding one wraps to 0, so the
  // whole string is erased.
  spaced.erase(spaced.find_last_not_of(' ') + 1);
  return spaced.erase(0, spaced.find_first_not_of(' '));
}

void raiseFrom(SavedGameUI& row, const Event<SavedGameUI&>& event) {
  if (event.hasSubscribers()) log::info("Event Handler was not null. Sending Event");
  row.guarded([&] { event.raise(row); });
}

}  // namespace

REGISTER_COMPONENT(SavedGameUI);

void SavedGameUI::describe(Type<SavedGameUI>& type) {
  using Self = SavedGameUI;
  type.field("playerName", &Self::playerName, required)
      .field("lastLocation", &Self::lastLocation, required)
      .field("lastPlayed", &Self::lastPlayed, required)
      .field("playerAvatar", &Self::playerAvatar, required)
      .field("AutoSaveTag", &Self::AutoSaveTag, required)
      .field("anim", &Self::anim, required)
      .field("noButton", &Self::noButton, required)
      .field("trashButton", &Self::trashButton, required)
      .field("loadButton", &Self::loadButton, required)
      .method("ContinueGame", &Self::ContinueGame)
      .method("PromptDelete", &Self::PromptDelete)
      .method("TriggerDelete", &Self::TriggerDelete)
      .method("DeleteSelf", &Self::DeleteSelf);
}

std::string SavedGameUI::SplitCamelCase(std::string_view text) { return blankBefore('A', 'Z', text); }
std::string SavedGameUI::SplitNumbers(std::string_view text) { return blankBefore('0', '9', text); }

void SavedGameUI::onCreate() {
  // The row that raises the event hears it too, so a second press on it is ignored as well.
  keep(SavedGameLoading.subscribe([this](SavedGameUI&) { disabled = true; }));
}

void SavedGameUI::onUpdate() {
  if (!input::buttonUp("Cancel") || !anim->getBool("PromptDelete")) return;
  // Used up so that the same press does not also close something behind the question.
  input::consume("Cancel");
  PromptDelete(false);
}

// The list may be shut at any moment.
void SavedGameUI::onDisable() {
  anim->setBool("PromptDelete", false);
  // A disabled row may not reach the end of its animation, so a deletion that has begun is
  // finished here.
  if (deleting_) DeleteSelf();
}

void SavedGameUI::LoadStub(std::shared_ptr<GameState> state) {
  gameState = std::move(state);
  const std::string& scene = gameState->currentScene;
  // The name is the player's own text and could contain markup, which has to appear as typed.
  playerName->text = escapeMarkup(gameState->playerName);
  lastLocation->text =
      scene == Utils::hubScene ? "Rizodaz" : escapeMarkup(SplitNumbers(SplitCamelCase(scene)));
  lastPlayed->text = gameState->lastPlayed.format("%c");
  playerAvatar->texture = gameState->thumbnailTexture();
  AutoSaveTag->setActive(gameState->autoSave);
}

void SavedGameUI::ContinueGame() {
  if (disabled || TransitionManager::IsSceneLoading()) return;
  raiseFrom(*this, SavedGameLoading);
  ContinueGameState(*gameState);
}

void SavedGameUI::ContinueGameState(const GameState& state) {
  MainGameController::Instance()->LoadGame(state.clone());
}

void SavedGameUI::PromptDelete(bool flag) {
  anim->setBool("PromptDelete", flag);
  RaisePromptToggled(flag);
  // Keys land on the refusing button, so pressing confirm twice does not delete a run. On closing
  // they return to the button that asked.
  if (input::usingKeys()) (flag ? noButton : trashButton)->select();
}

void SavedGameUI::TriggerDelete() {
  // A second press during the animation finds the flag set and leaves, so listeners hear of a
  // deletion once.
  if (std::exchange(deleting_, true)) return;
  log::info("RAISING DELETE EVENT");
  // The run is still listed at this point. A list rebuilt before DeleteSelf therefore keeps this
  // row, and its animation can play out.
  raiseFrom(*this, SavedGameDeleted);
  anim->setBool("PromptDelete", false);
  RaisePromptToggled(false);
  anim->setTrigger("Delete");
}

void SavedGameUI::DeleteSelf() {
  // Cleared first, because destroying the object can disable the row, and onDisable would then
  // call this a second time.
  deleting_ = false;
  DeleteGameState(gameState);
  // Comes last, since the row holds the run that the line above still reads.
  object().destroy();
}

void SavedGameUI::DeleteGameState(const std::shared_ptr<GameState>& state) {
  StandaloneSaveHelper::DeleteFile(state->lastSaveFileName);
  LoadGameList::RemoveSave(state);
}

void SavedGameUI::RaisePromptToggled(bool open) {
  guarded([&] { DeletePromptToggled.raise(*this, {name(), open, true}); });
}

}  // namespace mt
