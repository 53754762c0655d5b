/*
 * Reads, writes, copies and deletes the files of the save folder. A save goes either to a numbered
 * or dated file of its own or, in single-save mode, to one file backed by a fallback copy and a
 * hub save. GetSingleSave tries those three in turn and records in the shared status how each
 * attempt went. That status also holds the fallback timer and the next automatic slot. Names
 * passed to Save and CopySaveFrom lack the extension, while the other functions take the full file
 * name or path.
 */
#include "state/saving/StandaloneSaveHelper.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "state/MainGameController.h"
#include "state/Utils.h"
#include "state/records/GameState.h"
#include "state/records/GlobalSave.h"

namespace mt {

REGISTER_COMPONENT(StandaloneSaveHelper);

namespace {

using Saves = StandaloneSaveHelper;

constexpr const char* runExtension = ".dad";

struct Status {
  Saves::Chain chain;
  bool saveLoadException = false;  // the last Load found its file and could not read it
  float fallbackTimestamp = 0;     // real seconds
  int AutoSaveIndex = 0;
};

RunState<Status> status;

void write(const std::string& name, std::string_view bytes) {
  files::makeFolders(Utils::SAVE_ROOT_PATH());
  files::replace(Saves::SavePathForName(name), bytes);
}

void refreshFallbackWhenDue() {
  const float now = time::realNow();
  // The clock itself must pass 300 before the first copy. After that the gap counts: with a
  // timestamp of 100, nothing happens at 350 and a copy is tried at 400.
  if (now <= Saves::fallbackTimeRequirement) return;
  if (now - status->fallbackTimestamp < Saves::fallbackTimeRequirement) return;
  Saves::CopySaveFrom(Saves::singleSaveName, Saves::fallbackSaveName);
  log::info("Passed timestamp req of {} from {} minus {}", Saves::fallbackTimeRequirement, now,
            status->fallbackTimestamp);
  // The wait restarts whether or not a copy was made.
  status->fallbackTimestamp = now;
}

std::string nextAutoSaveName() {
  const int index = status->AutoSaveIndex;
  // The slots run from 0 to 6 and then start over, so the eighth automatic save replaces
  // Auto_Save_0 if the prefix is the same.
  status->AutoSaveIndex = (index + 1) % Saves::AutoSaveListMax;
  return fmt::format("Auto_Save_{}", index);
}

std::string manualSaveName(const GameState& state) {
  // Two saves share a file when their times agree to the second and their scrubbed player names
  // match.
  return state.lastPlayed.format("%y-%m-%d-%H-%M-%S") +
         Utils::ScrubStringForFileSystemAndLetters(state.playerName);
}

}  // namespace

void StandaloneSaveHelper::onStart() { status->fallbackTimestamp = time::realNow(); }

std::string StandaloneSaveHelper::SavePathForName(const std::string& name) {
  return Utils::CombinePath({Utils::SAVE_ROOT_PATH(), name});
}

bool StandaloneSaveHelper::Save(GameState& state, const std::string& prefixedName) {
  // The name is set before serializing so that the written run carries its own file name. It stays
  // set in the state even if the write fails.
  state.lastSaveFileName = prefixedName + runExtension;
  log::info("Saved: {}", SavePathForName(state.lastSaveFileName));
  try {
    write(state.lastSaveFileName, nrbf::serialize(state));
    return true;
  } catch (const std::exception& error) {
    log::error("{}", error.what());
    return false;
  }
}

bool StandaloneSaveHelper::Save(GameState& state, const std::string& versionprefix, bool autoSave) {
  // The prefix and autoSave matter in this branch alone; single-save mode uses fixed names.
  if (!MainGameController::savesSingle()) {
    return Save(state, versionprefix + (autoSave ? nextAutoSaveName() : manualSaveName(state)));
  }
  if (state.currentScene == Utils::hubScene) {
    log::info("RizodazSave saving in addition to SingleSave saving");
    Save(state, rizodazSaveName);
  }
  // This comes before the write below, so the fallback receives the previous single save and not
  // the state being saved now.
  refreshFallbackWhenDue();
  return Save(state, singleSaveName);
}

bool StandaloneSaveHelper::CopySaveFrom(const std::string& prefixedName, const std::string& destName) {
  const std::string source = SavePathForName(prefixedName + runExtension);
  log::info("Moved from: {} to: {}", source, SavePathForName(destName + runExtension));
  try {
    if (!files::exists(source)) {
      log::info("No old file found.");
      return false;
    }
    const std::string bytes = files::read(source);
    nrbf::deserialize<GameState>(bytes);  // throws before a damaged file can replace a good one
    write(destName + runExtension, bytes);
    return true;
  } catch (const std::exception& error) {
    log::error("{} was not copied: {}", source, error.what());
    return false;
  }
}

std::shared_ptr<GameState> StandaloneSaveHelper::Load(const std::string& path) {
  // Cleared first so that the flag speaks for this call; GetSingleSave reads it straight after
  // each Load.
  status->saveLoadException = false;
  try {
    return Utils::Load(path);
  } catch (const std::exception& error) {
    log::error("Failed to deserialize save. {}", error.what());
    status->saveLoadException = true;
    return nullptr;
  }
}

std::shared_ptr<GameState> StandaloneSaveHelper::GetSingleSave() {
  std::shared_ptr<GameState> run;
  // Once a run is found, later attempts return before touching their flags. With a damaged single
  // save and a good fallback, singleSaveCorrupt and singleSaveMissing are true, the other four
  // stay false, and the hub save is not opened.
  const auto attempt = [&](const char* name, const char* failure, bool& corrupt, bool& missing) {
    if (run) return;
    run = Load(SavePathForName(name));
    corrupt = status->saveLoadException;
    missing = !run;
    if (corrupt) log::error("{}", failure);
  };
  // The reference points into the shared status, so the flags set below are what lastChain
  // returns, and the previous call's flags are wiped first.
  Chain& chain = status->chain = {};
  attempt(singleSaveNameFull, "Failed to load single save", chain.singleSaveCorrupt, chain.singleSaveMissing);
  attempt(fallbackSaveNameFull, "Failed to load fallback save", chain.fallbackSaveCorrupt,
          chain.fallbackSaveMissing);
  attempt(rizodazSaveNameFull, "Failed to load rizodaz save", chain.rizodazSaveCorrupt,
          chain.rizodazSaveMissing);
  return run;
}

const StandaloneSaveHelper::Chain& StandaloneSaveHelper::lastChain() { return status->chain; }

bool StandaloneSaveHelper::hasSingleSaveFile() {
  return std::ranges::any_of(std::array{singleSaveNameFull, fallbackSaveNameFull, rizodazSaveNameFull},
                             [](const char* name) { return files::exists(SavePathForName(name)); });
}

std::shared_ptr<GameState> StandaloneSaveHelper::GetRizodazSave() {
  return Load(SavePathForName(rizodazSaveNameFull));
}

std::vector<std::shared_ptr<GameState>> StandaloneSaveHelper::GetSaves() {
  std::vector<std::shared_ptr<GameState>> runs;
  for (const std::string& name : files::list(Utils::SAVE_ROOT_PATH())) {
    // This also passes over files set aside, since "SingleSave.dad.unreadable" does not end with
    // the extension.
    if (!name.ends_with(runExtension)) continue;
    if (const auto run = Load(SavePathForName(name))) {
      run->lastSaveFileName = name;  // a copied file names its original, which deleting it must not remove
      runs.push_back(run);
    }
  }
  // Being stable, the sort leaves runs that compare equal in the order the folder listed them.
  std::ranges::stable_sort(runs, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  return runs;
}

GlobalSave StandaloneSaveHelper::GetGlobalSave(const std::string& name) {
  const std::string path = SavePathForName(name);
  // A file that exists but cannot be read throws here instead of being overwritten with a fresh
  // record. After setAside has renamed it, the next call starts anew.
  if (files::exists(path)) return nrbf::deserialize<GlobalSave>(files::read(path));
  GlobalSave fresh;
  SaveGlobalSave(name, fresh);
  return fresh;
}

void StandaloneSaveHelper::SaveGlobalSave(const std::string& name, const GlobalSave& record) {
  write(name, nrbf::serialize(record));
}

void StandaloneSaveHelper::setAside(const std::string& name) {
  const std::string path = SavePathForName(name);
  if (!files::exists(path)) return;
  std::string kept = path + ".unreadable";
  // Earlier kept files are not replaced: the first gets ".unreadable", the next ".unreadable2",
  // then ".unreadable3".
  for (int copy = 2; files::exists(kept); ++copy) kept = fmt::format("{}.unreadable{}", path, copy);
  files::rename(path, kept);
  log::warning("Kept the unreadable {} as {}", name, kept);
}

void StandaloneSaveHelper::DeleteFile(const std::string& name) {
  log::info("Deleting file: {}", name);
  // The folder path must end with its separator, because both the prefix cut and the join in the
  // remove call add none. A full path is reduced to its bare name, and a slash left after that
  // means a subfolder or another place, which is refused.
  const std::string folder = SavePathForName("");
  const std::string bare = name.starts_with(folder) ? name.substr(folder.size()) : name;
  if (bare.find('/') != bare.npos)
    return log::error("{} is not in the save folder, and was not deleted", name);
  try {
    const std::vector<std::string> present = files::list(folder);
    // The name must match a listed entry exactly; one that is not there is passed over without an
    // error.
    if (std::ranges::find(present, bare) != present.end()) files::remove(folder + bare);
  } catch (const std::exception& error) {
    log::error("{}", error.what());
  }
}

void StandaloneSaveHelper::DeleteSingleSaveFile() {
  log::info("StandaloneSaveHelper deleting single save!");
  // All three go together, since GetSingleSave would otherwise bring the deleted run back from the
  // fallback or the hub save.
  DeleteFile(singleSaveNameFull);
  DeleteFile(fallbackSaveNameFull);
  DeleteRizodazSaveFile();
}

void StandaloneSaveHelper::DeleteRizodazSaveFile() {
  log::info("StandaloneSaveHelper deleting rizodaz save!");
  DeleteFile(rizodazSaveNameFull);
}

}  // namespace mt
