/*
 * Runs named story blocks as sequences of commands. ExecuteBlock starts run, which follows jumps
 * from block to block, while runBlock performs one block's commands through a StoryCursor. blocks_
 * records for each name whether it is executing and how often it was started, so a block cannot
 * run twice at the same time. The variables begin as the script's own and can be read and replaced
 * as one Value.
 */
#include "narrative/StoryFlowchart.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace mt {
namespace {

constexpr int mostJumpsInOneFrame = 10'000;

}  // namespace

REGISTER_COMPONENT(StoryFlowchart);

void StoryFlowchart::describe(Type<StoryFlowchart>& type) {
  type.field("script", &StoryFlowchart::script)
      .property("variables", &StoryFlowchart::variableValues, &StoryFlowchart::setVariableValues)
      .property("executing", &StoryFlowchart::HasExecutingBlocks)
      .method("ExecuteBlock", &StoryFlowchart::executeFromStart)
      .method("StopAllBlocks", &StoryFlowchart::StopAllBlocks);
}

Ref<StoryFlowchart> StoryFlowchart::current() { return findFirst<StoryFlowchart>(); }

void StoryFlowchart::onCreate() { story(); }

const Asset<StoryScript>& StoryFlowchart::story() {
  // Set up on first use, so ExecuteBlock also works if it is called before onCreate. Without an
  // assigned script, the one named after the active scene is loaded.
  if (!script) script = resources::load<StoryScript>(scenes::active());
  if (blocks_.empty()) {
    variables_ = script->variables;
    for (const StoryBlock& block : script->blocks) blocks_[block.name] = {};
  }
  return script;
}

bool StoryFlowchart::ExecuteBlock(const std::string& blockName, int commandIndex,
                                  std::function<void()> onComplete) {
  const StoryBlock* block = story()->findBlock(blockName);
  if (!block) {
    log::error("Block must not be null: {} has no \"{}\"", script->name, blockName);
    return false;
  }
  // A refused call does not invoke onComplete. True means that the block was started, not that it
  // has finished.
  if (isExecuting(blockName)) return false;
  start(run(block, std::max(commandIndex, 0), std::move(onComplete)));
  return true;
}

Sequence StoryFlowchart::run(const StoryBlock* first, int commandIndex, std::function<void()> onComplete) {
  long frame = time::frameCount();
  int jumps = 0;
  // Jumping to a block that is already executing ends the chain, and onComplete still runs.
  for (const StoryBlock* block = first; block && !isExecuting(block->name);) {
    // Counts blocks begun within the same frame; the first block begun in a later frame sets the
    // count back to 0. A loop with no pause is caught at its 10,001st block instead of freezing
    // the game.
    jumps = std::exchange(frame, time::frameCount()) == time::frameCount() ? jumps + 1 : 0;
    if (jumps > mostJumpsInOneFrame) block->source.fail("the story goes round in a circle without a pause");

    // The requested index applies to the first block; blocks reached by a jump start at command 0.
    StoryCursor cursor{*this, block, std::exchange(commandIndex, 0)};
    ++blocks_[block->name].executions;
    blocks_[block->name].executing = true;
    co_await runBlock(cursor);
    // Cleared before the loop condition is tested again, so a block may jump to itself.
    blocks_[block->name].executing = false;
    block = cursor.jump;
  }
  if (onComplete) onComplete();
}

// A command that fails is logged and passed over, so that the player is never left without a way on.
Sequence StoryFlowchart::runBlock(StoryCursor& cursor) {
  const auto& commands = cursor.block->commands;
  for (; cursor.index < int(commands.size()) && !cursor.jump; cursor.index = cursor.next) {
    const StoryCommand& command = *commands[cursor.index];
    // Set before perform, so that a command can choose another successor through the cursor. If it
    // fails without doing so, the following command is next.
    cursor.next = cursor.index + 1;
    try {
      StoryCommand::OnCommandEvent.raise(cursor.block->name, cursor.index, typeid(command));
      co_await command.perform(cursor);
    } catch (const ContentError& error) {
      log::error("{}", error.what());
    } catch (const std::exception& error) {
      log::error("{}: {}", command.source.where(), error.what());
    }
  }
}

void StoryFlowchart::StopAllBlocks() {
  stopSequences();
  // A stopped sequence never reaches the line in run that clears this flag, and ExecuteBlock would
  // go on refusing the block.
  for (auto& entry : blocks_) entry.second.executing = false;
}

bool StoryFlowchart::HasExecutingBlocks() const {
  return std::ranges::any_of(blocks_, [](const auto& entry) { return entry.second.executing; });
}

bool StoryFlowchart::isExecuting(std::string_view blockName) const {
  const BlockState* state = blocks_.find(blockName);
  return state && state->executing;
}

int StoryFlowchart::executionCount(std::string_view blockName) const {
  const BlockState* state = blocks_.find(blockName);
  // Counted at the start of a block, so one that is still running is included. Unknown names give
  // 0.
  return state ? state->executions : 0;
}

void StoryFlowchart::resetExecutionCounts() {
  for (auto& entry : blocks_) entry.second.executions = 0;
}

void StoryFlowchart::setVariable(std::string_view key, const StoryVariable::Content& value) {
  // Keys that the script does not declare are ignored, so setVariableValues cannot add variables.
  if (StoryVariable* variable = variables_.find(key)) variable->assign(value);
}

Value StoryFlowchart::variableValues() const {
  Value::Map values;
  for (const auto& [key, variable] : variables_) {
    values.emplace_back(key, std::visit([](const auto& held) { return Value(held); }, variable.value));
  }
  return values;
}

void StoryFlowchart::setVariableValues(const Value& values) {
  for (const auto& [key, value] : values.asMap()) setVariable(key, StoryVariable::literal(value));
}

}  // namespace mt
