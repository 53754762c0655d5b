#pragma once

#include <functional>
#include <optional>

#include "narrative/script/StoryCommand.h"

namespace mt {

// The character's face and voice listen for this; the command itself changes nothing.
struct ExpressionChange : StoryCommand {
  using ExpressionAction = Event<const std::string&, const std::string&>;
  static inline ExpressionAction OnChangedEvent;  // character, expression

  static void describe(Type<ExpressionChange>& type);
  void OnEnter(StoryCursor& cursor) const override;
  void lint() const override;
  std::string characterNeeded() const override { return character; }

  std::string character;
  std::string expression;
};

// The character, whether to move, whether to scale, the seconds, the position and the scale.
using CutOutMove = Event<const std::string&, bool, bool, float, Vec3, Vec3>;

// Puts a portrait in a frame, or takes it out.
struct SetCutOut : StoryCommand {
  using CutOutActive = Event<const std::string&, bool, Vec3, Vec3>;
  // The character, whether he is framed, and the position and scale to start from.
  static inline CutOutActive CutOutActiveEvent;
  static inline CutOutMove CutOutMoveEvent;

  static void describe(Type<SetCutOut>& type);
  void OnEnter(StoryCursor& cursor) const override;
  std::string characterNeeded() const override { return characterName; }

  std::string characterName = "Vudiv";
  bool active = false;
  Vec3 Position;
  Vec3 Scale{1};
  bool AnimatePosition = false;
  Vec3 PositionStart;
  bool AnimateScale = false;
  Vec3 ScaleStart{1};
  float AnimateTime = 1;
};

// Moves or scales a frame that is up.
struct SetCutOutAnim : StoryCommand {
  static inline CutOutMove CutOutMoveEvent;

  static void describe(Type<SetCutOutAnim>& type);
  void OnEnter(StoryCursor& cursor) const override;
  std::string characterNeeded() const override { return characterName; }

  std::string characterName = "Vudiv";
  float AnimateTime = 1;
  Vec3 PositionTo;
  bool Move = false;
  bool Scale = false;
  Vec3 ScaleTo{1};
};

// Frames are not saved. For a story that resumes at that command, this puts up those that the block has
// opened and not closed before it, where they came to rest.
void restoreCutOuts(const StoryBlock& block, int commandIndex);

// Hands one line to the phone chat, and holds the block until the chat has shown it.
struct InvokeChat : StoryCommand {
  using InvokeChatAction = Event<const std::string&, const std::string&, std::function<void()>>;
  // The sender, the text, and what to call when it has been shown.
  static inline InvokeChatAction ChatEvent;

  static void describe(Type<InvokeChat>& type);
  Sequence perform(StoryCursor& cursor) const override;
  void validate(const StoryScript& script) const override;
  void lint() const override;
  void SetChat(std::string name, std::string message);

  std::string dadName;
  std::string chatText;
  std::optional<Value>
      chatWindow;  // an object's name, for a scene with several phones; otherwise ChatEvent is raised
};

}  // namespace mt
