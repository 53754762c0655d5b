#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "narrative/script/StoryScript.h"

namespace mt {

// Plays the blocks of a scene's story and holds its variables.
class StoryFlowchart : public Component {
 public:
  static void describe(Type<StoryFlowchart>& type);
  // The present scene's, or null.
  static Ref<StoryFlowchart> current();

  // False when there is no such block, which is logged, or when it is running already. `onComplete` is called
  // when the block, and any that it jumped to, have ended.
  bool ExecuteBlock(const std::string& blockName, int commandIndex = 0,
                    std::function<void()> onComplete = {});
  void StopAllBlocks();
  bool HasExecutingBlocks() const;
  bool isExecuting(std::string_view blockName) const;
  // How often it has been started.
  int executionCount(std::string_view blockName) const;
  void resetExecutionCounts();
  // Notes that the story has come to that command, and says how often it has by now.
  int countPass(const StoryCommand& command) { return ++passes_[&command]; }

  StoryVariables& variables() { return variables_; }
  // Does nothing for a variable that the story lacks.
  void setVariable(std::string_view key, const StoryVariable::Content& value);
  std::string SubstituteVariables(std::string_view text) const { return substitute(text, variables_); }

  // When the scene names none, the story that has the scene's name.
  const Asset<StoryScript>& story();

  Asset<StoryScript> script;

 private:
  struct BlockState {
    int executions = 0;
    bool executing = false;
  };

  void onCreate() override;
  void onDisable() override { StopAllBlocks(); }
  void executeFromStart(const std::string& blockName) { ExecuteBlock(blockName); }
  Value variableValues() const;
  void setVariableValues(const Value& values);
  Sequence run(const StoryBlock* first, int commandIndex, std::function<void()> onComplete);
  Sequence runBlock(StoryCursor& cursor);

  StoryVariables variables_;
  OrderedMap<BlockState> blocks_;
  std::map<const StoryCommand*, int> passes_;
};

}  // namespace mt
