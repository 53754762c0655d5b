#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "narrative/script/Condition.h"
#include "narrative/script/StoryCommand.h"

namespace mt {

struct StoryBlock {
  std::string name;
  Value source;
  bool entry = false;  // started from outside the script
  std::vector<std::shared_ptr<StoryCommand>> commands;
};

// A parsed story file; docs/stories.md has the format. It never changes while it is played.
struct StoryScript : Resource {
  static constexpr std::string_view folder = "stories/**";
  static constexpr std::string_view sharedVariables = "Shared";  // a story that only declares
  static Asset<StoryScript> load(const ResourceFile& file);
  static Asset<StoryScript> parse(std::string_view text, const std::string& label);

  const StoryBlock* findBlock(std::string_view blockName) const;
  // Fails at `source` when there is no such block.
  const StoryBlock& block(std::string_view blockName, const Value& source) const;

  template <class Command>
  std::vector<const Command*> commandsOf() const {
    std::vector<const Command*> found;
    for (const StoryBlock& each : blocks) {
      for (const auto& command : each.commands) {
        if (const auto* match = dynamic_cast<const Command*>(command.get())) found.push_back(match);
      }
    }
    return found;
  }

  StoryVariables variables;  // with their first values
  std::vector<StoryBlock> blocks;
};

// Replaces each {$Name} in one pass, so that a value is never read as a variable or as markup.
std::string substitute(std::string_view text, const StoryVariables& variables);
// Fails at `source` when the text names a variable that the script lacks.
void validateText(std::string_view text, const StoryScript& script, const Value& source);

}  // namespace mt
