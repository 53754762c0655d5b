/*
 * Gives written values one of four types and keeps a variable to its type on assignment.
 */
#include "narrative/script/StoryVariable.h"

#include "engine/core/Strings.h"

namespace mt {

StoryVariable::Content StoryVariable::literal(const Value& written) {
  if (written.kind() == Value::Kind::Bool) return written.asBool();
  if (!written.isNumber()) return written.asText();
  // The spelling decides, not the value: "2.0" becomes a float and "2" an int.
  if (contains(written.asText(), ".")) return written.asFloat();
  return written.asInt();
}

void StoryVariable::assign(const Content& content) {
  // An int 3 is stored as 3.0, so the variable stays a float; a float offered to an int variable
  // throws.
  if (std::holds_alternative<float>(value) && std::holds_alternative<int>(content)) {
    value = float(std::get<int>(content));
  } else if (content.index() == value.index()) {
    value = content;
  } else {
    throw Error("the variable {} is of another type", key);
  }
}

std::string StoryVariable::text() const {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace mt
