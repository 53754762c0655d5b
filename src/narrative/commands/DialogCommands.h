#pragma once

#include "narrative/script/Condition.h"
#include "narrative/script/StoryCommand.h"

namespace mt {

class StoryCharacter;

// Shows a line and holds the block until the player has read it.
struct SayCommand : StoryCommand {
  static constexpr const char* narrator = "Narrator";
  using SayDialogActive = Event<StoryCharacter*, const std::string&>;
  // Just before the line is written: the speaker, who may be null, and the untranslated text.
  static inline SayDialogActive SayDialogEvent;

  Sequence perform(StoryCursor& cursor) const override;
  void validate(const StoryScript& script) const override;
  std::string characterNeeded() const override { return character; }

  std::string character;
  std::string text;
  int showCount = 0;  // it is passed over once it has been shown this often; 0 for no limit
};

// Adds one option to the choice box and goes on; the player's choice starts its block.
struct MenuCommand : StoryCommand {
  using MenuDialogAction = Event<>;
  static inline MenuDialogAction SetActiveEvent;

  void OnEnter(StoryCursor& cursor) const override;
  void validate(const StoryScript& script) const override;

  Condition condition;
  std::string text;
  std::string target;
  bool hideIfVisited = false;  // once its block has run
};

struct SetSayDialogCommand : StoryCommand {
  using SetSayDialogAction = Event<const std::string&>;
  static inline SetSayDialogAction SetEvent;

  static void describe(Type<SetSayDialogCommand>& type);
  void OnEnter(StoryCursor& cursor) const override;
  void lint() const override;

  Value dialog;  // an object's name
};

struct SetMenuDialogCommand : StoryCommand {
  using SetMenuDialogAction = Event<const std::string&>;
  static inline SetMenuDialogAction SetEvent;

  static void describe(Type<SetMenuDialogCommand>& type);
  void OnEnter(StoryCursor& cursor) const override;
  void lint() const override;

  Value dialog;
};

}  // namespace mt
