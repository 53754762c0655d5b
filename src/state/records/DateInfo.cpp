/*
 * Builds date records from scene names and counts the answers given on them. Points go to one
 * tally per dad, which tallyFor creates on first use. The sums over a date's range walk those same
 * tallies.
 */
#include "state/records/DateInfo.h"

#include <charconv>

namespace mt {
namespace {

// from_chars leaves the number as it was when no digits follow the marker, so the fallback covers
// that case too.
int numberAfter(std::string_view text, std::string_view marker, int fallback) {
  const size_t at = text.find(marker);
  int number = fallback;
  if (at != text.npos) std::from_chars(text.data() + at + marker.size(), text.data() + text.size(), number);
  return number;
}

}  // namespace

std::shared_ptr<DateInfo> DateInfo::make(std::string dadName, int dateNumber, std::string sceneName) {
  return std::make_shared<DateInfo>(
      DateInfo{.DadName = std::move(dadName), .dateNumber = dateNumber, .sceneName = std::move(sceneName)});
}

std::shared_ptr<DateInfo> DateInfo::forScene(const std::string& sceneName) {
  if (sceneName.find("Intro") != sceneName.npos) {
    return make("Intro", numberAfter(sceneName, "Part", 1), sceneName);
  }
  // "ZovuDate3" has the marker at 4 and gives "Zovu" and 3. A name that starts with "Date" has no
  // dad in front and falls through.
  if (const size_t at = sceneName.find("Date"); at != sceneName.npos && at > 0) {
    return make(sceneName.substr(0, at), numberAfter(sceneName, "Date", 1), sceneName);
  }
  return make("", 1, sceneName);
}

// Bad and Baddy points are subtracted: Dad 5, then Bad 2, leaves totalDad at 3 and both counts at
// 1. An unknown type creates the tally but counts nothing.
void DateInfo::AddPoints(const std::string& name, std::string_view pointType, int points) {
  DatePoints& tally = tallyFor(name);
  if (pointType == "Dad") {
    ++tally.dadPoints;
    tally.totalDad += points;
  } else if (pointType == "Zidod") {
    ++tally.zidodPoints;
    tally.totalZidod += points;
  } else if (pointType == "Bad") {
    ++tally.badPoints;
    tally.totalDad -= points;
  } else if (pointType == "Baddy") {
    ++tally.baddyPoints;
    tally.totalZidod -= points;
  } else if (pointType == "Nad") {
    ++tally.nadPoints;
  }
}

void DateInfo::SetMinMaxPoints(const std::string& name, int min, int max) {
  DatePoints& tally = tallyFor(name);
  tally.totalMin = min;
  tally.totalMax = max;
}

DatePoints& DateInfo::tallyFor(const std::string& name) {
  std::shared_ptr<DatePoints>& tally = DateScores[name];
  if (!tally) tally = std::make_shared<DatePoints>(DatePoints{name});
  return *tally;
}

int DateInfo::sumOf(int DatePoints::*count) const {
  int sum = 0;
  for (const auto& [name, tally] : DateScores) sum += (*tally).*count;
  return sum;
}

}  // namespace mt
