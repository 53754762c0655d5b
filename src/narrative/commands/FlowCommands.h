#pragma once

#include "narrative/script/Condition.h"
#include "narrative/script/StoryCommand.h"

namespace mt {

// Goes on in another block.
struct JumpCommand : StoryCommand {
  void OnEnter(StoryCursor& cursor) const override;
  void validate(const StoryScript& script) const override;

  std::string target;
};

// What "if", "elif" and "else" come down to: a skip forward within the block.
struct BranchCommand : StoryCommand {
  void OnEnter(StoryCursor& cursor) const override;

  Condition unless;  // always skips when empty
  int target = 0;
};

struct SetVariableCommand : StoryCommand {
  using SetVariableAction = Event<const StoryVariable&>;
  static inline SetVariableAction SetVariableEvent;

  void OnEnter(StoryCursor& cursor) const override;
  void validate(const StoryScript& script) const override;
  const StoryVariable& apply(StoryVariables& variables) const;

  std::string key;
  std::string operation;  // "=", "+=" or "-="
  Operand operand;
};

// Calls a registered method on an object of the scene.
struct CallCommand : StoryCommand {
  void OnEnter(StoryCursor& cursor) const override;
  void lint() const override;

  Value call;
};

struct WaitCommand : StoryCommand {
  static void describe(Type<WaitCommand>& type);
  Sequence perform(StoryCursor& cursor) const override;

  float duration = 1;  // seconds
};

// Ends the block and leaves the scene to the game.
struct StopCommand : StoryCommand {
  void OnEnter(StoryCursor& cursor) const override { cursor.next = StoryCursor::end; }
  bool endsPath() const override { return true; }
};

// Loads a scene directly, with no swipe and no resume point.
struct LoadSceneCommand : StoryCommand {
  static void describe(Type<LoadSceneCommand>& type);
  void OnEnter(StoryCursor& cursor) const override;
  void lint() const override;
  bool endsPath() const override { return true; }

  std::string scene;
};

}  // namespace mt
