/*
 * Gives ink values their text, their truth and their arithmetic. The type of the operands decides
 * how an operator works: as text if either is text, else as float if either is one, else as whole
 * numbers, with a bool counting as 0 or 1. An operator that does not suit the type yields nothing,
 * which inkCalculate turns into an Error.
 */
#include "narrative/chat/InkValue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace mt {
namespace {

// These two lists decide what the loader accepts as an operator, so a new one needs its name here
// and its case below.
constexpr std::array unaryOperators = {"_", "!", "FLOOR", "CEILING", "INT", "FLOAT"};
constexpr std::array binaryOperators = {"+",  "-",  "*",  "/",  "%", "==", "!=",  "<",   ">",
                                        "<=", ">=", "&&", "||", "?", "!?", "MIN", "MAX", "POW"};
constexpr std::size_t longestText = 1 << 20;  // bytes; a loop that doubles a text must not fill the memory

template <class T>
bool is(const InkValue& value) {
  return std::holds_alternative<T>(value);
}

template <class Number>
Number number(const InkValue& value) {
  if (is<bool>(value)) return Number(std::get<bool>(value));
  if (is<int>(value)) return Number(std::get<int>(value));
  if (is<float>(value)) return Number(std::get<float>(value));
  throw Error("expected a number, found \"{}\"", inkText(value));
}

// Whole numbers are worked out in 64 bits, and wrap round on their way back.
InkValue result(std::int64_t whole) { return int(whole); }
InkValue result(float fraction) { return fraction; }

// The sign follows the first operand in both versions: -7 and 3 give -1. The caller has ruled out
// zero.
std::int64_t remainderOf(std::int64_t a, std::int64_t b) { return a % b; }
float remainderOf(float a, float b) { return std::fmod(a, b); }

int truncated(float value) {
  // Written as a negation so that NaN, for which each comparison is false, is refused too. The
  // limit rounds up to 2147483648 as a float, and whatever lies below it fits an int.
  if (!(std::abs(value) < float(std::numeric_limits<int>::max())))
    throw Error("{} is no whole number", value);
  return int(value);
}

InkValue unary(std::string_view name, const InkValue& value) {
  if (name == "!") return !inkTruth(value);
  if (name == "FLOAT") return number<float>(value);
  // FLOOR, CEILING and INT leave a whole number as it is. Negating in 64 bits keeps the lowest int
  // from overflowing.
  if (!is<float>(value)) return result(number<std::int64_t>(value) * (name == "_" ? -1 : 1));
  const float fraction = std::get<float>(value);
  if (name == "INT") return truncated(fraction);
  return name == "_" ? -fraction : name == "FLOOR" ? std::floor(fraction) : std::ceil(fraction);
}

template <class Number>
std::optional<InkValue> onNumbers(std::string_view name, Number a, Number b) {
  if ((name == "/" || name == "%") && b == 0) throw Error("division by zero");
  if (name == "+") return result(a + b);
  if (name == "-") return result(a - b);
  if (name == "*") return result(a * b);
  // Whole numbers drop the fraction: 7 / 2 is 3, while 7 / 2.0 is 3.5.
  if (name == "/") return result(a / b);
  if (name == "%") return result(remainderOf(a, b));
  if (name == "MIN") return result(std::min(a, b));
  if (name == "MAX") return result(std::max(a, b));
  // A float even for whole operands.
  if (name == "POW") return std::pow(float(a), float(b));
  if (name == "==") return a == b;
  if (name == "!=") return a != b;
  if (name == "<") return a < b;
  if (name == ">") return a > b;
  if (name == "<=") return a <= b;
  if (name == ">=") return a >= b;
  return std::nullopt;
}

std::optional<InkValue> onTexts(std::string_view name, const std::string& a, const std::string& b) {
  // Checked before joining, so that the long text is never built.
  if (a.size() + b.size() > longestText) throw Error("a text has grown too long");
  if (name == "+") return a + b;
  if (name == "==") return a == b;
  if (name == "!=") return a != b;
  if (name == "?") return contains(a, b);
  if (name == "!?") return !contains(a, b);
  return std::nullopt;
}

// The order of the tests matters. Logic takes mixed types, and targets are compared before inkText
// could throw on them. After that 3 + "a" is "3a", 1 + 0.5 is 1.5 and true + 1 is 2.
std::optional<InkValue> binary(std::string_view name, const InkValue& a, const InkValue& b) {
  if (name == "&&") return inkTruth(a) && inkTruth(b);
  if (name == "||") return inkTruth(a) || inkTruth(b);
  if (is<InkTarget>(a) && (name == "==" || name == "!=")) return (a == b) == (name == "==");
  if (is<std::string>(a) || is<std::string>(b)) return onTexts(name, inkText(a), inkText(b));
  if (is<float>(a) || is<float>(b)) return onNumbers(name, number<float>(a), number<float>(b));
  return onNumbers(name, number<std::int64_t>(a), number<std::int64_t>(b));
}

}  // namespace

std::string inkText(const InkValue& value) {
  if (is<bool>(value)) return std::get<bool>(value) ? "true" : "false";
  if (is<int>(value)) return std::to_string(std::get<int>(value));
  if (is<float>(value)) return fmt::format("{}", std::get<float>(value));
  if (is<InkTarget>(value)) throw Error("a divert target is neither text nor number");
  return is<std::string>(value) ? std::get<std::string>(value) : "";
}

// Text is true unless it is empty, so "0" is true while the number 0 is false.
bool inkTruth(const InkValue& value) {
  return is<std::string>(value) ? !std::get<std::string>(value).empty() : number<float>(value) != 0;
}

// Gives 0 for an unknown name, by which the loader tells that a word is no operator.
int inkArity(std::string_view name) {
  if (std::ranges::count(unaryOperators, name)) return 1;
  return std::ranges::count(binaryOperators, name) ? 2 : 0;
}

// Expects as many operands as inkArity gives for the name, one or two.
InkValue inkCalculate(std::string_view name, std::span<const InkValue> operands) {
  if (operands.size() == 1) return unary(name, operands[0]);
  if (std::optional<InkValue> value = binary(name, operands[0], operands[1])) return *value;
  throw Error("\"{}\" does not work on \"{}\" and \"{}\"", name, inkText(operands[0]), inkText(operands[1]));
}

}  // namespace mt
