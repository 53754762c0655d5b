#pragma once

#include "narrative/script/StoryCommand.h"

namespace mt {

// What the two ways of leaving a scene share.
struct TransitionCommand : StoryCommand {
  void lint() const override;
  // Empty for "none", "null" and "empty".
  std::string resumeBlock() const;

  std::string sceneToLoad;
  std::string blockName;
  int commandIndex = 0;
};

// Raises the swipe, and goes on once the screen is covered.
struct TransitionSwipeIn : TransitionCommand {
  static void describe(Type<TransitionSwipeIn>& type);
  TransitionSwipeIn() { blockName = "START"; }
  Sequence perform(StoryCursor& cursor) const override;
  bool endsPath() const override { return loadAfter; }

  bool loadAfter = false;
  bool setGameState = true;
};

// Changes scene without raising the swipe; the block ends here.
struct TransitionLoadScene : TransitionCommand {
  static void describe(Type<TransitionLoadScene>& type);
  void OnEnter(StoryCursor& cursor) const override;
  bool endsPath() const override { return true; }
};

// Saves the run so that it resumes after this command.
struct GameSavePoint : StoryCommand {
  void OnEnter(StoryCursor& cursor) const override;
};

struct EndGameFlag : StoryCommand {
  using EndGameAction = Event<>;
  static inline EndGameAction EndGameEvent;

  void OnEnter(StoryCursor& cursor) const override;
};

// Marks a feat in the story. There is no service to tell, so nothing comes of it.
struct SetAchievement : StoryCommand {
  static void describe(Type<SetAchievement>& type);

  std::string API_ID;
};

}  // namespace mt
