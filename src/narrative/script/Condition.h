#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "narrative/script/StoryVariable.h"

namespace mt {

using StoryVariables = OrderedMap<StoryVariable>;

// A variable's name or a literal.
struct Operand {
  static Operand parse(const std::string& word, const StoryVariables& declared, const Value& source);
  const StoryVariable::Content& read(const StoryVariables& variables) const;

  std::string variable;  // empty for a literal
  StoryVariable::Content literal;
};

enum class CompareOperator {
  Equals,
  NotEquals,
  LessThan,
  GreaterThan,
  LessThanOrEquals,
  GreaterThanOrEquals
};

// Comparisons joined by "and" and "or"; "and" binds tighter. An empty condition holds.
class Condition {
 public:
  static Condition parse(std::string_view text, const StoryVariables& declared, const Value& source);

  static OrderedMap<CompareOperator> signs();  // as they are written

  bool holds(const StoryVariables& variables) const;
  bool empty() const { return alternatives_.empty(); }
  std::vector<std::string> variablesUsed() const;

 private:
  struct Comparison {
    bool holds(const StoryVariables& variables) const;

    Operand left, right;
    CompareOperator sign;
  };
  static Comparison parseComparison(std::vector<std::string> words, const StoryVariables& declared,
                                    const Value& source);

  std::vector<std::vector<Comparison>> alternatives_;
};

}  // namespace mt
