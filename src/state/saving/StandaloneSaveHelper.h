#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

class GameState;
struct GlobalSave;

// The files of the save folder. Each is replaced whole or not at all. Placed in a scene, it restarts the wait
// for the next fallback copy.
class StandaloneSaveHelper : public Component {
 public:
  // How the last GetSingleSave went. "Missing" says that no run had been found once that file was tried, so a
  // damaged file sets both of its flags, and files that were not needed set neither.
  struct Chain {
    bool singleSaveCorrupt = false;
    bool fallbackSaveCorrupt = false;
    bool rizodazSaveCorrupt = false;
    bool singleSaveMissing = false;
    bool fallbackSaveMissing = false;
    bool rizodazSaveMissing = false;

    bool operator==(const Chain&) const = default;
  };

  static constexpr const char* singleSaveName = "SingleSave";
  static constexpr const char* singleSaveNameFull = "SingleSave.dad";
  static constexpr const char* fallbackSaveName = "FallbackSave";
  static constexpr const char* fallbackSaveNameFull = "FallbackSave.dad";
  static constexpr const char* rizodazSaveName = "RizodazSave";
  static constexpr const char* rizodazSaveNameFull = "RizodazSave.dad";
  static constexpr float fallbackTimeRequirement = 300;  // real seconds between two fallback copies
  static constexpr int AutoSaveListMax = 7;

  static std::string SavePathForName(const std::string& name);

  // These log a failure and return false.
  static bool Save(GameState& state, const std::string& prefixedName);
  // Picks the files by the saving mode.
  static bool Save(GameState& state, const std::string& versionprefix, bool autoSave);
  // Leaves the source in place, and refuses a damaged one.
  static bool CopySaveFrom(const std::string& prefixedName, const std::string& destName);

  // Null for a missing file, and, with an error, for a damaged one.
  static std::shared_ptr<GameState> Load(const std::string& path);
  // The single save, or else the fallback, or else the hub save.
  static std::shared_ptr<GameState> GetSingleSave();
  static const Chain& lastChain();
  static bool hasSingleSaveFile();  // any of those three, readable or not
  static std::shared_ptr<GameState> GetRizodazSave();
  // Every readable run, newest first.
  static std::vector<std::shared_ptr<GameState>> GetSaves();

  // These three throw. A missing global save is written afresh.
  static GlobalSave GetGlobalSave(const std::string& name);
  static void SaveGlobalSave(const std::string& name, const GlobalSave& record);
  // Renames a file, if it is there, to a name that nothing reads or replaces.
  static void setAside(const std::string& name);

  // Takes a name or a full path, and refuses any but a file directly in the save folder.
  static void DeleteFile(const std::string& name);
  // With its fallback and the hub save.
  static void DeleteSingleSaveFile();
  static void DeleteRizodazSaveFile();

 private:
  void onStart() override;
};

}  // namespace mt
