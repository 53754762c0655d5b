#include "story/commands/CastCommands.h"

#include "engine/Engine.h"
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
  CutOutMoveEvent.raise(characterName, Move, Scale, AnimateTime, PositionTo, ScaleTo);
}

void InvokeChat::describe(Type<InvokeChat>& type) {
  type.field("dadName", &InvokeChat::dadName, required).field("chatText", &InvokeChat::chatText, required);
}

Sequence InvokeChat::perform(StoryCursor& cursor) const {
  if (!ChatEvent.hasSubscribers()) source.fail("the scene has no phone chat");
  const auto shown = std::make_shared<bool>(false);
  ChatEvent.raise(dadName, cursor.flowchart.SubstituteVariables(chatText), [shown] { *shown = true; });
  while (!*shown) co_await nextFrame();
}

void InvokeChat::validate(const StoryScript& script) const { validateText(chatText, script, source); }

}  // namespace mt
