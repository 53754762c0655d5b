#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "state/records/BrackleGameState.h"
#include "state/records/DatePoints.h"

namespace mt {

// One date: with whom, how it went, and where it stands. The intro, interludes and endings get one too.
struct DateInfo {
  static std::string savedName() { return "DateInfo"; }
  static void describe(auto& type) {
    type.field("DadName", &DateInfo::DadName)
        .field("rank", &DateInfo::rank)
        .field("finalScore", &DateInfo::finalScore)
        .field("dateNumber", &DateInfo::dateNumber)
        .field("DateScores", &DateInfo::DateScores)
        .field("brackleState", &DateInfo::brackleState)
        .field("sceneName", &DateInfo::sceneName)
        .field("supportAnswers", &DateInfo::supportAnswers)
        .field("thirstyAnswers", &DateInfo::thirstyAnswers)
        .field("coolAnswers", &DateInfo::coolAnswers)
        .field("sarcasmAnswers", &DateInfo::sarcasmAnswers)
        .field("wisdomAnswers", &DateInfo::wisdomAnswers)
        .field("dadJokeAnswers", &DateInfo::dadJokeAnswers)
        .field("numberOfQuestions", &DateInfo::numberOfQuestions);
  }

  static std::shared_ptr<DateInfo> make(std::string dadName, int dateNumber, std::string sceneName);
  // Takes the dad and the number from a name like "ZovuDate3" or "IntroPart2"; other scenes have no dad.
  static std::shared_ptr<DateInfo> forScene(const std::string& sceneName);

  // Counts one answer of the type "Dad", "Zidod", "Bad", "Baddy" or "Nad".
  void AddPoints(const std::string& name, std::string_view pointType, int points);
  void SetMinMaxPoints(const std::string& name, int min, int max);
  // The range of the date, summed over all its dads.
  int MinPoints() const { return sumOf(&DatePoints::totalMin); }
  int MaxPoints() const { return sumOf(&DatePoints::totalMax); }

  std::string DadName;
  std::string rank;  // "D" to "S", once the score screen has graded it
  float finalScore = 0;
  int dateNumber = 1;
  OrderedMap<std::shared_ptr<DatePoints>> DateScores;  // for every dad met on the date
  BrackleGameState brackleState;
  std::string sceneName;
  // Part of the save format; nothing counts them.
  int supportAnswers = 0;
  int thirstyAnswers = 0;
  int coolAnswers = 0;
  int sarcasmAnswers = 0;
  int wisdomAnswers = 0;
  int dadJokeAnswers = 0;
  int numberOfQuestions = 0;

 private:
  DatePoints& tallyFor(const std::string& name);
  int sumOf(int DatePoints::*count) const;
};

}  // namespace mt
