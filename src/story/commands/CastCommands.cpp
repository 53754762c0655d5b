/*
 * Turns the cast's story commands into events. The expression and cut-out commands only raise
 * static events with their fields and let the story go on, leaving the work to whoever listens.
 * restoreCutOuts reads the same cut-out commands without running them, and raises one event for
 * each frame still open at the end. InvokeChat is a coroutine instead: it hands over a callback
 * and holds its block until that is called.
 */
#include "story/commands/CastCommands.h"

#include <span>

#include "engine/Engine.h"
#include "hub/messenger/RizodazChat.h"
#include "narrative/StoryFlowchart.h"

namespace mt {

REGISTER_COMMAND(ExpressionChange, "ExpressionChange");
REGISTER_COMMAND(SetCutOut, "SetCutOut");
REGISTER_COMMAND(SetCutOutAnim, "SetCutOutAnim");
REGISTER_COMMAND(InvokeChat, "InvokeChat");

void ExpressionChange::describe(Type<ExpressionChange>& type) {
  type.field("character", &ExpressionChange::character, required)
      .field("expression", &ExpressionChange::expression, required);
}

void ExpressionChange::OnEnter(StoryCursor&) const { OnChangedEvent.raise(character, expression); }

void ExpressionChange::lint() const {
  // A picture counts as known when it lies in the character's own folder. The names found carry
  // that folder in front, so it is cut off before they are offered in the message.
  const std::string folder = "Image/FacialExpressions/" + character + "/";
  if (resources::locate(resources::cooked, folder + expression)) return;
  std::vector<std::string> names = resources::names(resources::cooked, folder);
  for (std::string& name : names) name.erase(0, folder.size());
  source.fail(unknownName("expression of " + character, expression, names));
}

void SetCutOut::describe(Type<SetCutOut>& type) {
  type.field("characterName", &SetCutOut::characterName)
      .field("active", &SetCutOut::active)
      .field("Position", &SetCutOut::Position)
      .field("Scale", &SetCutOut::Scale)
      .field("AnimatePosition", &SetCutOut::AnimatePosition)
      .field("PositionStart", &SetCutOut::PositionStart)
      .field("AnimateScale", &SetCutOut::AnimateScale)
      .field("ScaleStart", &SetCutOut::ScaleStart)
      .field("AnimateTime", &SetCutOut::AnimateTime);
}

void SetCutOut::OnEnter(StoryCursor&) const {
  // This goes first, since the move that may follow needs a frame to act on. An animated value
  // starts from its Start field, the other stands at its final one: with AnimateScale, ScaleStart
  // 1 and Scale 2, this event carries 1 and the next carries 2.
  CutOutActiveEvent.raise(characterName, active, AnimatePosition ? PositionStart : Position,
                          AnimateScale ? ScaleStart : Scale);
  if (AnimatePosition || AnimateScale) {
    CutOutMoveEvent.raise(characterName, AnimatePosition, AnimateScale, AnimateTime, Position, Scale);
  }
}

void SetCutOutAnim::describe(Type<SetCutOutAnim>& type) {
  type.field("characterName", &SetCutOutAnim::characterName)
      .field("AnimateTime", &SetCutOutAnim::AnimateTime)
      .field("PositionTo", &SetCutOutAnim::PositionTo)
      .field("Move", &SetCutOutAnim::Move)
      .field("Scale", &SetCutOutAnim::Scale)
      .field("ScaleTo", &SetCutOutAnim::ScaleTo);
}

void SetCutOutAnim::OnEnter(StoryCursor&) const {
  // This is SetCutOutAnim's own event, separate from the one of the same name in SetCutOut, so a
  // listener that wants both must subscribe to both.
  CutOutMoveEvent.raise(characterName, Move, Scale, AnimateTime, PositionTo, ScaleTo);
}

void restoreCutOuts(const StoryBlock& block, int commandIndex) {
  struct Frame {
    Vec3 position, scale;
  };
  OrderedMap<Frame> open;
  // The command at commandIndex is left out, because the story runs it on resuming. The index must
  // lie between 0 and the number of commands.
  for (const auto& command : std::span(block.commands).first(commandIndex)) {
    if (const auto* set = dynamic_cast<const SetCutOut*>(command.get())) {
      // Erasing first covers both cases: an inactive command leaves the frame closed, and a
      // repeated active one starts it afresh.
      open.erase(set->characterName);
      // The resting values are taken, not PositionStart or ScaleStart, as an animation would have
      // ended there.
      if (set->active) open[set->characterName] = {set->Position, set->Scale};
    } else if (const auto* change = dynamic_cast<const SetCutOutAnim*>(command.get())) {
      // Null when the character has no open frame; the change is then passed over. A frame opened
      // at x 1 and moved to x 5 is restored at 5, with its scale untouched unless Scale is set.
      Frame* frame = open.find(change->characterName);
      if (frame && change->Move) frame->position = change->PositionTo;
      if (frame && change->Scale) frame->scale = change->ScaleTo;
    }
  }
  for (const auto& [character, frame] : open)
    SetCutOut::CutOutActiveEvent.raise(character, true, frame.position, frame.scale);
}

void InvokeChat::describe(Type<InvokeChat>& type) {
  type.field("dadName", &InvokeChat::dadName, required)
      .field("chatText", &InvokeChat::chatText, required)
      .field("chatWindow", &InvokeChat::chatWindow);
}

Sequence InvokeChat::perform(StoryCursor& cursor) const {
  if (!ChatEvent.hasSubscribers()) source.fail("the scene has no phone chat");
  // Shared with the callback, which the chat may keep for longer than this sequence lives. A flag
  // local to the sequence could be gone by the time it is set.
  const auto shown = std::make_shared<bool>(false);
  const auto endAction = [shown] { *shown = true; };
  const std::string text = cursor.flowchart.SubstituteVariables(chatText);
  if (chatWindow) {
    fromValue<Ref<RizodazChat>>(*chatWindow)->SendChat(dadName, text, endAction);
  } else {
    ChatEvent.raise(dadName, text, endAction);
  }
  while (!*shown) co_await nextFrame();
}

void InvokeChat::validate(const StoryScript& script) const { validateText(chatText, script, source); }

void InvokeChat::lint() const {
  // The converted object is dropped; only the conversion itself matters here, as a check of the
  // name.
  if (chatWindow) fromValue<RizodazChat*>(*chatWindow);
}

void InvokeChat::SetChat(std::string name, std::string message) {
  dadName = std::move(name);
  chatText = std::move(message);
}

}  // namespace mt
