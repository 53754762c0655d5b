/*
 * Builds a table from voice to expression to folder once, in the constructor, from the names of
 * the cooked clips. Lookups go through voiceOf first, so guises share one entry.
 */
#include "story/cast/DadVoiceMap.h"

#include "engine/core/Strings.h"
#include "engine/scene/Resources.h"

namespace mt {

DadVoiceMap::DadVoiceMap() {
  constexpr std::string_view root = "Audio/Voices/";
  for (const std::string& clip : resources::names(resources::cooked, root)) {
    const std::vector<std::string> path = split(clip.substr(root.size()), "/");
    if (path.size() != 3) continue;  // the date-end lines lie one folder deeper
    // A folder "happy AND wink" yields two entries, "happy" and "wink", both holding the full
    // folder name. Further clips in it rewrite the same entries.
    for (const std::string& expression : split(path[1], " AND ")) MapMapper[path[0]][expression] = path[1];
  }
}

std::string DadVoiceMap::voiceOf(std::string_view characterName) {
  if (characterName == "NormieZazeve" || characterName == "ZazeveNoOne") return "Zazeve";
  if (characterName == "MrZuro") return "Zovu";
  return std::string(characterName);
}

const DadVoiceMap::ExpressionMap* DadVoiceMap::GetExpressionMap(std::string_view characterName) const {
  return MapMapper.find(voiceOf(characterName));
}

}  // namespace mt
