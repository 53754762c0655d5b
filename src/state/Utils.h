#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Resources.h"

namespace mt {

class AudioSource;
class GameState;
class Selectable;
struct AudioClip;
class StoryFlowchart;

// Constants and small helpers that the whole game shares.
namespace Utils {

inline constexpr std::array<const char*, 7> DAD_NAMES = {"Vorov",  "Vudiv", "Zazeve", "Zovu",
                                                         "Raduvi", "Voz",   "Revovi"};
inline constexpr int DatesPerDad = 3;
inline constexpr const char* hubScene = "ShittyLevelSelect";
inline constexpr const char* titleScene = "MainMenu";

std::string SAVE_ROOT_PATH();
// A piece that is an absolute path replaces everything before it.
std::string CombinePath(std::initializer_list<std::string_view> directories);
// Without the characters that some common file system forbids in a name.
std::string ScrubStringForFileSystem(std::string_view illegal);
std::string ScrubStringForFileSystemAndLetters(std::string_view illegal);
// A run file; null when there is none. Throws when it is damaged.
std::shared_ptr<GameState> Load(const std::string& _path);

// The cooked resources whose file starts with `path` and ends with `filetype`, in any case, without that end.
std::vector<std::string> LoadResourceNames(std::string_view path, std::string_view filetype);

// A line or a choice in the preferred language.
std::string LocalizationHelper(std::string_view text);

// The story of the present scene, or null.
Ref<StoryFlowchart> GetFlowchart();

// Makes B the neighbour of A; `dir` is "up", "left", "right", or anything else for down.
void ReNavButton(Selectable& buttonA, Selectable* buttonB, std::string_view dir);

AudioSource& AddAudio(Object& owner, Asset<AudioClip> clip, bool loop, bool playOnStart, float volume);

// The first T at or below `t` whose object has that name, switched on or not; or null.
template <class T>
T* FindInactive(const Transform& t, std::string_view _name) {
  for (T* found : t.object().getAllInChildren<T>(Search::IncludeInactive)) {
    if (found->name() == _name) return found;
  }
  return nullptr;
}

inline bool intToBool(int intIn) { return intIn > 0; }
inline int boolToInt(bool boolIn) { return boolIn ? 1 : 0; }

void logEntries(const std::vector<std::pair<std::string, std::string>>& entries);

// For a map of records that have a ToString, or of pointers to them.
void LogStringToObjDictionary(const auto& myDictionary) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& entry : myDictionary) {
    if constexpr (requires { entry.second->ToString(); }) {
      entries.emplace_back(entry.first, entry.second->ToString());
    } else {
      entries.emplace_back(entry.first, entry.second.ToString());
    }
  }
  logEntries(entries);
}

}  // namespace Utils
}  // namespace mt
