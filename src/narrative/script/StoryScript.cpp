/*
 * Loads story files into scripts, finds their blocks and puts variable values into their text.
 * Stories start from the variables of the shared story, if there is one, and may declare more.
 */
#include "narrative/script/StoryScript.h"

#include <algorithm>

#include "engine/text/Markup.h"
#include "narrative/script/StoryParser.h"

namespace mt {

Asset<StoryScript> StoryScript::load(const ResourceFile& file) {
  // parse looks up the shared story, so loading that story through it would ask for itself.
  if (file.name != sharedVariables) return parse(file.read(), file.label);
  return parseStory(file.read(), file.label, {});
}

Asset<StoryScript> StoryScript::parse(std::string_view text, const std::string& label) {
  const auto shared = resources::find<StoryScript>(sharedVariables);
  return parseStory(text, label, shared ? shared->variables : StoryVariables());
}

// The pointer goes into the blocks vector and is stale once a block is added.
const StoryBlock* StoryScript::findBlock(std::string_view blockName) const {
  const auto found = std::ranges::find(blocks, blockName, &StoryBlock::name);
  return found == blocks.end() ? nullptr : &*found;
}

const StoryBlock& StoryScript::block(std::string_view blockName, const Value& source) const {
  if (const StoryBlock* found = findBlock(blockName)) return *found;
  std::vector<std::string> names;
  for (const StoryBlock& each : blocks) names.push_back(each.name);
  source.fail(unknownName("block", blockName, names));
}

std::string substitute(std::string_view text, const StoryVariables& variables) {
  std::string result;
  for (auto open = text.find("{$"); open != text.npos; open = text.find("{$")) {
    const auto close = text.find('}', open);
    if (close == text.npos) throw Error("a {{$ is never closed");
    // In "Hi {$Name}!" open is 3 and close is 9, so the key is the 4 characters from index 5.
    const std::string_view key = text.substr(open + 2, close - open - 2);
    const StoryVariable* variable = variables.find(key);
    if (!variable) throw Error("{}", unknownName("variable", key, variables.keys()));
    result.append(text.substr(0, open)).append(escapeMarkup(variable->text()));
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

// Runs the substitution only for its errors and drops the result; catching them here adds the
// place in the story.
void validateText(std::string_view text, const StoryScript& script, const Value& source) {
  try {
    substitute(text, script.variables);
  } catch (const Error& error) {
    source.fail(error.what());
  }
}

}  // namespace mt
