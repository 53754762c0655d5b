/*
 * Explores a script without playing it. StoryPaths walks from all entry blocks and notes what can
 * be reached, where paths run out and how options pile up, without regard to the values of
 * variables. RangeSearch does follow values, and works out the lowest and highest points from a
 * block to the end of the date. Neither goes on from a state that it has met before. Both need
 * every jump and option to name a block that exists.
 */
#include "playtest/StoryPaths.h"

#include <algorithm>
#include <map>

#include "narrative/commands/DialogCommands.h"
#include "narrative/commands/FlowCommands.h"
#include "state/records/DateInfo.h"
#include "story/commands/PointCommands.h"
#include "story/commands/RunCommands.h"

namespace mt {
namespace {

template <class Command>
const Command* as(const StoryCommand& command) {
  return dynamic_cast<const Command*>(&command);
}

// Follows the story with the variables that it has set itself; a test of any other goes both ways.
class RangeSearch {
 public:
  RangeSearch(const StoryScript& script, std::string dad) : script_(script), dad_(std::move(dad)) {}

  using Result = std::optional<PointRange>;  // nothing for a path that only leads back into itself

  Result enter(const StoryBlock& block, const StoryVariables& known) {
    // The same block counts as a new state when a known variable differs, since its tests may then
    // go another way.
    std::string key = block.name;
    for (const auto& [name, variable] : known) key += "\n" + name + "=" + variable.text();
    if (const auto seen = results_.find(key); seen != results_.end()) return seen->second;
    // A loop that adds 1 to a variable makes a new state each time round and would never meet an
    // old one.
    if (results_.size() > mostStates) block.source.fail("the story changes a variable in an endless loop");
    // Stored before the block is followed, so that a path leading back to this state finds nothing
    // here instead of recursing forever.
    results_[key] = {};
    return results_[key] = follow(block, 0, known, {});
  }

 private:
  static constexpr std::size_t mostStates = 20'000;

  static Result either(Result a, Result b) {
    // A path without a result does not count: nothing and 1 to 3 give 1 to 3, while -2 to 1 and 0
    // to 4 give -2 to 4.
    if (!a || !b) return a ? a : b;
    return PointRange{std::min(a->lowest, b->lowest), std::max(a->highest, b->highest)};
  }

  static bool decidable(const std::vector<std::string>& names, const StoryVariables& known) {
    // An empty name stands for no variable and is no obstacle.
    return std::ranges::all_of(names,
                               [&](const std::string& name) { return name.empty() || known.contains(name); });
  }

  int worth(const DadPointsCommand& answer) const {
    if (answer.name != dad_) return 0;
    // A fresh record scores this one answer by the game's own rules.
    DateInfo date;
    date.AddPoints(dad_, answer.pointType, answer.points);
    return date.DateScores[dad_]->GetDateTotal();
  }

  // A minigame comes back to one of the entry blocks that follow.
  Result afterLeaving(const StoryBlock& block, const StoryVariables& known) {
    Result result;
    // Walks on through the script's own array, so the block must be an element of it and not a
    // copy.
    for (const StoryBlock* later = &block + 1; later != script_.blocks.data() + script_.blocks.size();
         ++later) {
      if (later->entry) result = either(result, enter(*later, known));
    }
    return result ? result : PointRange{};
  }

  // Variables and options are passed by value, so what one way changes does not leak into another.
  Result follow(const StoryBlock& block, std::size_t index, StoryVariables known,
                std::vector<std::string> offered) {
    for (; index < block.commands.size(); ++index) {
      const StoryCommand& command = *block.commands[index];
      if (const auto* answer = as<DadPointsCommand>(command)) {
        const Result rest = follow(block, index + 1, known, offered);
        // The rest of the path is worked out first and then shifted: -1 to 2 after an answer worth
        // 3 gives 2 to 5.
        return rest ? Result({rest->lowest + worth(*answer), rest->highest + worth(*answer)}) : rest;
      } else if (const auto* set = as<SetVariableCommand>(command)) {
        // A plain = needs only its operand, as the old value is lost; other operations need the
        // old value too.
        const bool sure = decidable({set->operand.variable, set->operation == "=" ? "" : set->key}, known);
        if (sure && !known.contains(set->key)) known[set->key] = *script_.variables.find(set->key);
        // A result that cannot be worked out makes the variable unknown again, and later tests of
        // it go both ways.
        sure ? void(set->apply(known)) : void(known.erase(set->key));
      } else if (const auto* branch = as<BranchCommand>(command)) {
        if (!decidable(branch->unless.variablesUsed(), known)) {
          return either(follow(block, index + 1, known, offered),
                        follow(block, branch->target, known, offered));
        }
        // The branch is taken when its condition does not hold. One less than the target, because
        // the loop adds 1 before the next command.
        if (branch->unless.empty() || !branch->unless.holds(known)) index = branch->target - 1;
      } else if (const auto* option = as<MenuCommand>(command)) {
        const Condition& condition = option->condition;
        // An option whose condition cannot be decided counts as offered.
        if (!decidable(condition.variablesUsed(), known) || condition.holds(known))
          offered.push_back(option->target);
      } else if (const auto* jump = as<JumpCommand>(command)) {
        return enter(*script_.findBlock(jump->target), known);
      } else if (command.endsPath()) {
        return as<TransitionCommand>(command) ? afterLeaving(block, known) : PointRange{};
      }
    }
    Result result;
    for (const std::string& target : offered)
      result = either(result, enter(*script_.findBlock(target), known));
    // With no options the date ends here and adds 0. If all options lead back into the path, the
    // result stays nothing.
    return offered.empty() ? PointRange{} : result;
  }

  const StoryScript& script_;
  std::string dad_;
  std::map<std::string, Result> results_;
};

}  // namespace

StoryPaths::StoryPaths(const StoryScript& script) {
  // The option count and the line before are part of the state, so a command is visited again when
  // it is reached with other values of these.
  struct Place {
    const StoryBlock* block;
    int index = 0;
    int options = 0;
    bool afterLine = false;
    auto operator<=>(const Place&) const = default;
  };
  std::set<Place> seen;
  std::vector<Place> open;
  for (const StoryBlock& block : script.blocks) {
    if (block.entry) open.push_back({&block});
  }

  while (!open.empty()) {
    const Place here = open.back();
    open.pop_back();
    if (!seen.insert(here).second) continue;
    reached.insert(here.block);
    if (here.index >= int(here.block->commands.size())) {
      // Options on offer let the player go on from the end of a block; without any, the path is
      // stuck.
      if (here.options == 0) deadEnds.insert(here.block);
      continue;
    }

    const StoryCommand& command = *here.block->commands[here.index];
    Place next{here.block, here.index + 1, here.options, as<SayCommand>(command) != nullptr};
    if (const auto* option = as<MenuCommand>(command)) {
      if (!here.afterLine) choicesWithoutLine.insert(option);
      // Counted up first, so places start at 1. An option reached in several ways can have several
      // places.
      options_.emplace(++next.options, option);
      // An option passes the line on, so a row of options needs only one line before the first.
      next.afterLine = true;
      open.push_back({script.findBlock(option->target)});
    } else if (const auto* branch = as<BranchCommand>(command)) {
      open.push_back({here.block, branch->target, here.options});
      // A branch without a condition is always taken, so the command after it is not reached from
      // here.
      if (branch->unless.empty()) continue;
    } else if (const auto* jump = as<JumpCommand>(command)) {
      // The target block starts afresh, without the options offered so far.
      next = {script.findBlock(jump->target)};
    }
    if (!command.endsPath()) open.push_back(next);
  }
}

std::set<const StoryCommand*> StoryPaths::choicesBeyond(int room) const {
  std::set<const StoryCommand*> beyond;
  for (const auto& [place, option] : options_) {
    if (place > room) beyond.insert(option);
  }
  return beyond;
}

PointRange pointRange(const StoryScript& script, const std::string& dad) {
  // No variable is known at the start, so tests of stored values go both ways.
  return RangeSearch(script, dad).enter(script.block("START", {}), {}).value_or(PointRange{});
}

}  // namespace mt
