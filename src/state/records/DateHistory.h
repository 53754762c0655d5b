#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "state/records/DateInfo.h"

namespace mt {

// The finished dates of one run, or of all runs: a list for each dad, in the order of their latest plays.
class DateHistory {
 public:
  using Dates = std::vector<std::shared_ptr<DateInfo>>;

  // What filing does when the date's scene is in the list already.
  enum class ConflictResolution { DELETE_DUPLICATES, CHOOSE_HIGHEST_SCORE };
  friend std::string savedNameOf(ConflictResolution) { return "DateHistory+ConflictResolution"; }
  friend EnumNames namesOf(ConflictResolution) {
    return {{"DELETE_DUPLICATES", ConflictResolution::DELETE_DUPLICATES},
            {"CHOOSE_HIGHEST_SCORE", ConflictResolution::CHOOSE_HIGHEST_SCORE}};
  }

  static std::string savedName() { return "DateHistory"; }
  static void describe(auto& type) {
    type.field("DadDateMap", &DateHistory::DadDateMap).field("resolutionMode", &DateHistory::resolutionMode);
  }

  // With a single save Revovi has two lists, for whether or not the player stayed till morning.
  static constexpr const char* fuckedLabel = "Fucked";
  static constexpr const char* unfuckedLabel = "Unfucked";
  // Asks the current run, whichever history it is wanted for.
  static bool IFuckedRevovi();
  // The key of a dad's list.
  static std::string DadNameRevised(const std::string& dadName);

  DateHistory();

  bool hasListFor(const std::string& dadName) const;
  // Null, with an error, for a name without a list.
  const Dates* DateList(const std::string& dadName) const;
  // The number of the dad's next date.
  int CalculateDatesForDad(const std::string& dadName) const;

  // Files a date in place of an earlier play of its scene.
  void AddUniqueDate(std::shared_ptr<DateInfo> di);
  void EndDate(std::shared_ptr<DateInfo> di) { AddUniqueDate(std::move(di)); }

  std::string ToString() const;

  OrderedMap<Dates> DadDateMap;

 private:
  ConflictResolution resolutionMode = ConflictResolution::DELETE_DUPLICATES;
};

}  // namespace mt
