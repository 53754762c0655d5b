/*
 * Files finished dates in lists keyed by dad and looks them up again. The constructor lays out the
 * keys, and later calls turn a dad's name into its key through DadNameRevised. A date whose key
 * has no list is logged and dropped, so the two have to agree on the keys.
 */
#include "state/records/DateHistory.h"

#include "engine/core/Log.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"

namespace mt {
namespace {

// Both the constructor and DadNameRevised ask this, so the save mode must be the same at both
// times, or Revovi's key may find no list.
bool hasTwoLists(std::string_view dadName) {
  return dadName == "Revovi" && MainGameController::savesSingle();
}

}  // namespace

bool DateHistory::IFuckedRevovi() { return currentRun::number("IFuckedRevovi") > 1; }

std::string DateHistory::DadNameRevised(const std::string& dadName) {
  if (!hasTwoLists(dadName)) return dadName;
  return dadName + (IFuckedRevovi() ? fuckedLabel : unfuckedLabel);
}

DateHistory::DateHistory() {
  for (const std::string name : Utils::DAD_NAMES) {
    if (hasTwoLists(name)) {
      DadDateMap[name + fuckedLabel] = {};
      DadDateMap[name + unfuckedLabel] = {};
    } else {
      DadDateMap[name] = {};
    }
  }
}

bool DateHistory::hasListFor(const std::string& dadName) const {
  return DadDateMap.contains(DadNameRevised(dadName));
}

const DateHistory::Dates* DateHistory::DateList(const std::string& dadName) const {
  const std::string key = DadNameRevised(dadName);
  const Dates* dates = DadDateMap.find(key);
  if (!dates) log::error("Requested dadName of {} was not found in DadDateMap", key);
  return dates;
}

// Three filed dates give 4. A name without a list gives 1 and, unlike in DateList, logs nothing.
int DateHistory::CalculateDatesForDad(const std::string& dadName) const {
  const Dates* dates = DadDateMap.find(DadNameRevised(dadName));
  return dates ? static_cast<int>(dates->size()) + 1 : 1;
}

void DateHistory::AddUniqueDate(std::shared_ptr<DateInfo> di) {
  Dates* dates = DadDateMap.find(DadNameRevised(di->DadName));
  if (!dates) {
    log::warning("The history has no list for '{}', so {} is not filed", di->DadName, di->sceneName);
    return;
  }
  const bool keepBest = resolutionMode == ConflictResolution::CHOOSE_HIGHEST_SCORE;
  Dates others;
  for (const auto& filed : *dates) {
    const bool replayed = filed->sceneName == di->sceneName;
    log::info("Does dad date {} equal {}? {}", filed->sceneName, di->sceneName, replayed ? "True" : "False");
    if (!replayed) others.push_back(filed);
    // With keepBest, a replay scored 70 over a filed 80 keeps the 80; on a tie the new play wins.
    if (replayed && keepBest && di->finalScore < filed->finalScore) di = filed;
  }
  *dates = std::move(others);
  // The kept play goes last even when it is the older one. It is moved only now, because the loop
  // compares against it.
  dates->push_back(std::move(di));
}

std::string DateHistory::ToString() const {
  std::string text = "these dates - ";
  for (const auto& [key, dates] : DadDateMap) {
    if (!dates.empty()) text += fmt::format("// {} DATES ARE: ", key);
    for (size_t i = 0; i < dates.size(); ++i) {
      text += fmt::format("[{}]({}{}), ", i, dates[i]->DadName, dates[i]->dateNumber);
    }
  }
  return text;
}

}  // namespace mt
