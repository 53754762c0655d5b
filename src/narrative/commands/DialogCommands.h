#pragma once

#include "narrative/script/Condition.h"
#include "narrative/script/StoryCommand.h"

namespace mt {

class StoryCharacter;

// Shows a line and holds the block until the player has read it.
struct SayCommand : StoryCommand {
  static constexpr const char* narrator = "Narrator";
  // Just before the line is written: the speaker, who may be null, and the untranslated text.
  static inline Event<StoryCharacter*, const std::string&> SayDialogEvent;

  Sequence perform(StoryCursor& cursor) const override;
  void validate(const StoryScript& script) const override;
  std::string characterNeeded() const override { return character; }

  std::string character;
  std::string text;
};

// Adds one option to the choice box and goes on; the player's choice starts its block.
struct MenuCommand : StoryCommand {
  static inline Event<> SetActiveEvent;

  void OnEnter(StoryCursor& cursor) const override;
  void validate(const StoryScript& script) const override;

  Condition condition;
  std::string text;
  std::string target;
};

struct SetSayDialogCommand : StoryCommand {
  static inline Event<const std::string&> SetEvent;

  static void describe(Type<SetSayDialogCommand>& type);
  void OnEnter(StoryCursor& cursor) const override;
  void lint() const override;

  Value dialog;  // an object's name
};

struct SetMenuDialogCommand : StoryCommand {
  static inline Event<const std::string&> SetEvent;

  static void describe(Type<SetMenuDialogCommand>& type);
  void OnEnter(StoryCursor& cursor) const override;
  void lint() const override;

  Value dialog;
};

}  // namespace mt
