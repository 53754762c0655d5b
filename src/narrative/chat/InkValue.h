#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace mt {

// A place in a program that the flow can be sent to.
struct InkTarget {
  bool operator==(const InkTarget&) const = default;

  int address = 0;    // of the next instruction
  int container = 0;  // the innermost one around it
};

// What a story calculates with. The first alternative is "nothing".
using InkValue = std::variant<std::monostate, bool, int, float, std::string, InkTarget>;

std::string inkText(const InkValue& value);
bool inkTruth(const InkValue& value);

// How many operands the operator of that name takes; 0 when there is none.
int inkArity(std::string_view name);
// Throws Error when the operands do not suit it.
InkValue inkCalculate(std::string_view name, std::span<const InkValue> operands);

}  // namespace mt
