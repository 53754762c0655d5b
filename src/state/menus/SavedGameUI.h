#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/menus/ModalMenu.h"

namespace mt {

class Button;
class GameState;
class Image;
class Text;

// One saved run in the load list, with its own question before it is deleted.
class SavedGameUI : public Component {
 public:
  static inline Event<SavedGameUI&> SavedGameDeleted;  // when the row starts to go
  static inline Event<SavedGameUI&> SavedGameLoading;
  static inline ModalToggledEvent DeletePromptToggled;

  static void describe(Type<SavedGameUI>& type);
  // Plays a copy, so that the listed run stays as it was saved.
  static void ContinueGameState(const GameState& state);
  static void DeleteGameState(const std::shared_ptr<GameState>& state);
  static std::string SplitCamelCase(std::string_view text);
  static std::string SplitNumbers(std::string_view text);

  void LoadStub(std::shared_ptr<GameState> state);
  void ContinueGame();
  void PromptDelete(bool flag);
  void TriggerDelete();
  void DeleteSelf();  // the deleting animation's last event

  Ref<Text> playerName, lastLocation, lastPlayed;
  Ref<Image> playerAvatar;
  Ref<Object> AutoSaveTag;
  Ref<Animator> anim;
  Ref<Button> noButton, trashButton, loadButton;
  std::shared_ptr<GameState> gameState;

 private:
  void onCreate() override;
  void onUpdate() override;
  void onDisable() override;
  void RaisePromptToggled(bool open);

  bool disabled = false;
  bool deleting_ = false;
};

}  // namespace mt
