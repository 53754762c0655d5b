#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace mt {

class Component;
class TypeInfo;

// "Type.member" or "Type@object/path.member", and on from there into records, lists and maps.
// Components on active objects are preferred.
class FieldPath {
 public:
  explicit FieldPath(std::string_view text);

  Value get() const;
  void set(const Value& value) const;
  Value call(std::span<const Value> args) const;
  // False while there is no such component or entry. Numbers may differ by a rounding error.
  bool equals(const Value& wanted) const;

 private:
  Component* find() const;
  Component& component() const;

  const TypeInfo* type_ = nullptr;
  std::string object_;
  std::string member_;
  std::vector<std::string> steps_;
};

}  // namespace mt
