/*
 * Steers the story: commands here move the cursor, change variables, call scene methods, pause or
 * load a scene. Control passes through the cursor, where jump names another block and next a place
 * in the present one. Checks made ahead of play use the same lookups and the same arithmetic as
 * play itself.
 */
#include "narrative/commands/FlowCommands.h"

#include "engine/Engine.h"
#include "engine/core/Callback.h"
#include "engine/scene/Scenes.h"
#include "narrative/StoryFlowchart.h"

namespace mt {

REGISTER_COMMAND(WaitCommand, "wait");
REGISTER_COMMAND(StopCommand, "stop");
REGISTER_COMMAND(LoadSceneCommand, "load");

void JumpCommand::OnEnter(StoryCursor& cursor) const {
  // The cursor gets a pointer into the flowchart's script, so the script must outlive the jump.
  cursor.jump = &cursor.flowchart.script->block(target, source);
}
void JumpCommand::validate(const StoryScript& script) const { script.block(target, source); }

void BranchCommand::OnEnter(StoryCursor& cursor) const {
  // When the condition holds, next is left alone and the flow runs on into the branch's body;
  // otherwise it skips to target.
  if (unless.empty() || !unless.holds(cursor.flowchart.variables())) cursor.next = target;
}

void SetVariableCommand::OnEnter(StoryCursor& cursor) const {
  SetVariableEvent.raise(apply(cursor.flowchart.variables()));
}

void SetVariableCommand::validate(const StoryScript& script) const {
  if (!script.variables.contains(key)) source.fail(unknownName("variable", key, script.variables.keys()));
  try {
    // The trial runs on a copy, so the script's starting values stay as they are.
    StoryVariables trial = script.variables;
    apply(trial);
  } catch (const Error& error) {
    source.fail(error.what());
  }
}

const StoryVariable& SetVariableCommand::apply(StoryVariables& variables) const {
  StoryVariable& variable = variables[key];
  // Kept because assign() overwrites the value with the operand. For 5 -= 3 the variable first
  // becomes 3, and then 5 + (-1) * 3 = 2.
  const StoryVariable::Content before = variable.value;
  variable.assign(operand.read(variables));
  // Plain assignment leaves before the arithmetic, so it also works for values that are not
  // numbers.
  if (operation == "=") return variable;

  const int sign = operation == "+=" ? 1 : -1;
  if (int* whole = std::get_if<int>(&variable.value)) {
    *whole = int(std::get<int>(before) + std::int64_t(sign) * *whole);
  } else if (float* real = std::get_if<float>(&variable.value)) {
    *real = std::get<float>(before) + float(sign) * *real;
  } else {
    throw Error("{} is not a number", key);
  }
  return variable;
}

void CallCommand::OnEnter(StoryCursor& cursor) const {
  WiredCall(call, Resolver(&cursor.flowchart.object()))();
}

void CallCommand::lint() const {
  // Builds the call as OnEnter does but does not make it.
  const WiredCall resolved(call, Resolver(&findFirst<StoryFlowchart>(Search::IncludeInactive)->object()));
}

void WaitCommand::describe(Type<WaitCommand>& type) {
  type.field("duration", &WaitCommand::duration, required);
}
Sequence WaitCommand::perform(StoryCursor&) const { co_await seconds(duration); }

void LoadSceneCommand::describe(Type<LoadSceneCommand>& type) {
  type.field("scene", &LoadSceneCommand::scene, required);
}

void LoadSceneCommand::OnEnter(StoryCursor& cursor) const {
  scenes::load(scene);
  // Ends the block, so that none of its later commands run once the load has been asked for.
  cursor.next = StoryCursor::end;
}

void LoadSceneCommand::lint() const {
  if (!scenes::exists(scene)) source.fail(unknownName("scene", scene, scenes::names()));
}

}  // namespace mt
