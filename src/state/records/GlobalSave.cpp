/*
 * Keeps the records that outlast a run as lists of names without repeats, in the order they were
 * first added.
 */
#include "state/records/GlobalSave.h"

#include <algorithm>

#include "state/Utils.h"

namespace mt {
namespace {

bool holds(const std::vector<std::string>& list, std::string_view name) {
  return std::ranges::find(list, name) != list.end();
}

// The result tells addEnding and addPortrait whether the name is new: the first "Zovu" gives true,
// a second gives false and changes nothing.
bool addOnce(std::vector<std::string>& list, const std::string& name) {
  if (holds(list, name)) return false;
  list.push_back(name);
  return true;
}

}  // namespace

bool GlobalSave::AllDadPortraitsUnlocked() const {
  return std::ranges::all_of(Utils::DAD_NAMES,
                             [this](const char* dad) { return holds(PortraitsUnlocked, dad); });
}

void GlobalSave::AddMiniGameDate(const std::string& minigameScene) {
  addOnce(MiniGamesUnlocked, minigameScene);
}

void GlobalSave::AddDadDate(const std::string& DadDateScene) { addOnce(CompletedDadDates, DadDateScene); }

bool GlobalSave::addEnding(const std::string& key) { return addOnce(CompletedEndings, key); }

bool GlobalSave::addPortrait(const std::string& name) { return addOnce(PortraitsUnlocked, name); }

}  // namespace mt
