/*
 * Parses a condition into alternatives, each a list of comparisons, and evaluates it against a set
 * of variables. parse cuts the words at "and" and "or" and hands each run to parseComparison,
 * which checks names, sign and types against the declared variables, so bad input fails at its
 * source. holds looks the variables up anew on each call and does not check for a missing one, so
 * it needs a set with the names that were declared.
 */
#include "narrative/script/Condition.h"

#include <algorithm>
#include <optional>

#include "engine/core/Callback.h"

namespace mt {
namespace {

using enum CompareOperator;

std::optional<float> numberIn(const StoryVariable::Content& content) {
  if (const int* whole = std::get_if<int>(&content)) return float(*whole);
  if (const float* real = std::get_if<float>(&content)) return *real;
  return {};
}

// Needs only < and > of T. Whole variants work too: with equal indexes they compare the held
// values, and false sorts before true.
template <class T>
bool compare(const T& a, CompareOperator sign, const T& b) {
  if (a < b) return sign == NotEquals || sign == LessThan || sign == LessThanOrEquals;
  if (a > b) return sign == NotEquals || sign == GreaterThan || sign == GreaterThanOrEquals;
  return sign == Equals || sign == LessThanOrEquals || sign == GreaterThanOrEquals;
}

}  // namespace

Operand Operand::parse(const std::string& word, const StoryVariables& declared, const Value& source) {
  const Value written = parseWord(word, source);
  // A word that reads as text and has no opening quote must be a declared variable; the rest
  // become literals, marked by an empty variable name.
  if (!written.isText() || word.starts_with('"')) return {"", StoryVariable::literal(written)};
  if (!declared.contains(word)) source.fail(unknownName("variable", word, declared.keys()));
  return {word, {}};
}

const StoryVariable::Content& Operand::read(const StoryVariables& variables) const {
  return variable.empty() ? literal : variables.find(variable)->value;
}

OrderedMap<CompareOperator> Condition::signs() {
  return {{"==", Equals},     {"!=", NotEquals},        {"<", LessThan},
          {">", GreaterThan}, {"<=", LessThanOrEquals}, {">=", GreaterThanOrEquals}};
}

Condition::Comparison Condition::parseComparison(std::vector<std::string> words,
                                                 const StoryVariables& declared, const Value& source) {
  // Short forms are spelled out first: "met" becomes met == true, and "not met" becomes met ==
  // false.
  if (words.size() == 1) words = {words[0], "==", "true"};
  if (words.size() == 2 && words[0] == "not") words = {words[1], "==", "false"};
  if (words.size() != 3) source.fail("expected a condition such as: points >= 3");
  if (!signs().contains(words[1])) source.fail(unknownName("comparison", words[1], signs().keys()));

  const Comparison comparison{Operand::parse(words[0], declared, source),
                              Operand::parse(words[2], declared, source), signs()[words[1]]};
  const auto& left = comparison.left.read(declared);
  const auto& right = comparison.right.read(declared);
  // An int may stand against a float, since both convert to float; a bool or a text needs its own
  // type on the other side.
  if (left.index() != right.index() && !(numberIn(left) && numberIn(right))) {
    source.fail(fmt::format("{} and {} are of different types", words[0], words[2]));
  }
  return comparison;
}

Condition Condition::parse(std::string_view text, const StoryVariables& declared, const Value& source) {
  Condition condition;
  condition.alternatives_.emplace_back();
  std::vector<std::string> words = splitWords(text), pending;
  // The added "and" closes the last comparison: "a or b > 2 and c" gives the alternatives {a} and
  // {b > 2, c}. Two joiners in a row fail, as no words are pending between them.
  words.emplace_back("and");
  for (const std::string& word : words) {
    if (word != "and" && word != "or") {
      pending.push_back(word);
      continue;
    }
    condition.alternatives_.back().push_back(parseComparison(std::exchange(pending, {}), declared, source));
    if (word == "or") condition.alternatives_.emplace_back();
  }
  return condition;
}

bool Condition::Comparison::holds(const StoryVariables& variables) const {
  const auto& a = left.read(variables);
  const auto& b = right.read(variables);
  return a.index() == b.index() ? compare(a, sign, b) : compare(numberIn(a), sign, numberIn(b));
}

bool Condition::holds(const StoryVariables& variables) const {
  // parse leaves at least one alternative, so only a default-constructed condition is empty and
  // holds without a test.
  return empty() || std::ranges::any_of(alternatives_, [&](const auto& all) {
           return std::ranges::all_of(all, [&](const Comparison& one) { return one.holds(variables); });
         });
}

std::vector<std::string> Condition::variablesUsed() const {
  std::vector<std::string> names;
  for (const auto& all : alternatives_) {
    for (const Comparison& one : all) names.insert(names.end(), {one.left.variable, one.right.variable});
  }
  // Literals have an empty variable name and drop out here; a variable used twice stays in the
  // list twice.
  std::erase(names, "");
  return names;
}

}  // namespace mt
