/*
 * Reads, writes, compares and calls the members of live components by a dotted path. The
 * constructor splits the path into type, object, member and the steps that lead into the member's
 * value. find looks the component up anew at each use, so a path keeps no pointer to an object
 * that may since be gone. get throws when the path leads nowhere, while equals takes a missing
 * component or entry as a plain no.
 */
#include "playtest/FieldPath.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Strings.h"

namespace mt {
namespace {

constexpr double relativeTolerance = 1e-6;  // fields are floats, and scripts write decimals
constexpr double absoluteTolerance = 1e-5;

const Value* entryOf(const Value& value, const std::string& step) {
  if (value.isMap()) return value.find(step);
  const Value index = Value::scalar(step);
  // A negative index wraps round to a huge unsigned number, and so fails the size test as well.
  if (!value.isList() || !index.isNumber() || std::size_t(index.asInt()) >= value.asList().size())
    return nullptr;
  return &value.asList()[index.asInt()];
}

const Value& existingEntry(const Value& value, const std::string& step) {
  if (const Value* entry = entryOf(value, step)) return *entry;
  throw Error("there is no \"{}\" in {}", step, value.json());
}

// Builds a new value instead of changing the old: each level copies itself with one entry changed,
// from the inside out. Steps "a" and "1" with the part 9 turn {a: [5, 6]} into {a: [5, 9]}. Only a
// map can gain an entry, and only at the last step; anywhere else a missing one throws.
Value replaced(const Value& whole, std::span<const std::string> steps, const Value& part) {
  if (steps.empty()) return part;
  if (whole.isMap() && steps.size() == 1 && !whole.find(steps[0])) {
    Value::Map entries = whole.asMap();
    entries.emplace_back(steps[0], part);
    return entries;
  }
  const Value changed = replaced(existingEntry(whole, steps[0]), steps.subspan(1), part);
  if (whole.isList()) {
    Value::List items = whole.asList();
    items[std::stoul(steps[0])] = changed;
    return items;
  }
  Value::Map entries = whole.asMap();
  std::ranges::find(entries, steps[0], &Value::Map::value_type::first)->second = changed;
  return entries;
}

bool alike(const Value& a, const Value& b) {
  if (a.isNumber() && b.isNumber()) {
    // The tolerance grows with b, which equals passes as the wanted number: 0.00001 at 0, and
    // 0.00101 at 1000.
    return std::abs(a.asNumber() - b.asNumber()) <=
           absoluteTolerance + relativeTolerance * std::abs(b.asNumber());
  }
  if (a.isList() && b.isList()) return std::ranges::equal(a.asList(), b.asList(), alike);
  if (a.isMap() && b.isMap()) {
    return a.asMap().size() == b.asMap().size() && std::ranges::all_of(a.asMap(), [&](const auto& entry) {
             return b.find(entry.first) && alike(entry.second, b.at(entry.first));
           });
  }
  return a.json() == b.json();
}

}  // namespace

FieldPath::FieldPath(std::string_view text) : steps_(split(text, ".")) {
  if (steps_.size() < 2) throw Error("\"{}\" is not like Type.member or Type@object/path.member", text);
  const auto at = steps_[0].find('@');
  const std::string type = steps_[0].substr(0, at);
  type_ = types::find(type);
  if (!type_) throw Error("{}", unknownName("type", type, types::names()));
  if (at != std::string::npos) object_ = steps_[0].substr(at + 1);
  member_ = steps_[1];
  // What remains leads into the value: Type.member.a.1 leaves "a" and "1". The text was split at
  // every dot, so an object's name in a path cannot contain one.
  steps_.erase(steps_.begin(), steps_.begin() + 2);
}

Component* FieldPath::find() const {
  Component* inactive = nullptr;
  for (Object* object : allObjects(Search::IncludeInactive)) {
    Component* found = object->component(*type_);
    if (!found || (!object_.empty() && !pathEndsWith(*object, object_))) continue;
    // An active object wins wherever it comes in the order; the first inactive one is only the
    // fallback.
    if (object->active()) return found;
    if (!inactive) inactive = found;
  }
  return inactive;
}

Component& FieldPath::component() const {
  if (Component* found = find()) return *found;
  throw Error("there is no {} {}", type_->name, object_.empty() ? "in the scene" : "on " + object_);
}

Value FieldPath::get() const {
  const Value whole = type_->field(member_, {}).get(&component());
  const Value* value = &whole;
  for (const std::string& step : steps_) value = &existingEntry(*value, step);
  return *value;
}

void FieldPath::set(const Value& value) const {
  const Field& field = type_->field(member_, {});
  Component& target = component();
  // The field is written as a whole, so its present value is read first and the new part put into
  // it. With no steps left, the new value replaces all of it.
  field.set(&target, replaced(field.get(&target), steps_, value), Resolver(&target.object()));
}

Value FieldPath::call(std::span<const Value> args) const {
  if (!steps_.empty()) throw Error("only a component's own methods can be called");
  const Method& method = type_->method(member_, {});
  if (args.size() != method.arity) throw Error("{} takes {} arguments", member_, method.arity);
  Component& target = component();
  return method.call(&target, args, Resolver(&target.object()));
}

bool FieldPath::equals(const Value& wanted) const {
  const Field& field = type_->field(member_, {});
  const Component* target = find();
  // No error here, unlike in component(), so a caller can ask again until the component appears.
  if (!target) return false;
  const Value whole = field.get(target);
  const Value* value = &whole;
  for (const std::string& step : steps_) value = value ? entryOf(*value, step) : nullptr;
  return value && alike(*value, wanted);
}

}  // namespace mt
