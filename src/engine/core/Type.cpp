/*
 * Holds the registry of component types and the look-ups in their tables of fields and methods.
 * Registering stores only a name and a function; find calls that function, which builds the table
 * on first use. Field::set and Method::call check the request, then hand the type-erased object to
 * the function pointer that Type<T> put in the row.
 */
#include "engine/core/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/Strings.h"

namespace mt {
namespace {

// Types describe themselves on first use, so that registering costs nothing at start-up.
using Registry = std::map<std::string, const TypeInfo& (*)(), std::less<>>;

Registry& registry() {
  // Local to the function so that it exists before the first REGISTER_COMPONENT needs it, whatever
  // order the .cpp files are initialised in.
  static Registry types;
  return types;
}

template <class Row>
const Row* findRow(const std::vector<Row>& rows, std::string_view name) {
  const auto found = std::ranges::find(rows, name, &Row::name);
  return found == rows.end() ? nullptr : &*found;
}

template <class Row>
const Row& needRow(const std::vector<Row>& rows, std::string_view name, const std::string& kind,
                   const Value& source) {
  if (const Row* found = findRow(rows, name)) return *found;
  std::vector<std::string> names;
  for (const Row& row : rows) names.emplace_back(row.name);
  source.fail(unknownName(kind, name, names));
}

template <class Row>
void putRow(std::vector<Row>& rows, const Row& row) {
  // A later row replaces an inherited one of the same name and goes to the end.
  std::erase_if(rows, [&](const Row& inherited) { return inherited.name == row.name; });
  rows.push_back(row);
}

}  // namespace

void Field::set(void* self, const Value& value, const Resolver& resolver) const {
  if (!writer) value.fail(fmt::format("\"{}\" can only be read", name));
  writer(*this, self, value, resolver);
}

Value Method::call(void* self, std::span<const Value> args, const Resolver& resolver) const {
  // The caller reads args by position without checking the count, so this must come first.
  if (args.size() < arity) throw Error("{} takes {} argument(s), got {}", name, arity, args.size());
  return caller(*this, self, args.data(), resolver);
}

TypeInfo::TypeInfo(const std::type_info& type) : name(typeName(type)) {}

const Field* TypeInfo::findField(std::string_view key) const { return findRow(fields, key); }
const Method* TypeInfo::findMethod(std::string_view key) const { return findRow(methods, key); }

const Field& TypeInfo::field(std::string_view key, const Value& source) const {
  const Field* found = findField(key);
  return found ? *found : needRow(fields, key, "field of " + name, source);
}

const Method& TypeInfo::method(std::string_view key, const Value& source) const {
  return needRow(methods, key, "method of " + name, source);
}

// Comparing addresses works because typeOf keeps one TypeInfo per type.
bool TypeInfo::isA(const TypeInfo& other) const { return this == &other || (base && base->isA(other)); }

void TypeInfo::inherit(const TypeInfo& from) {
  // A derived component inherits Component first; a describe that inherits another base replaces
  // the link here, and putRow keeps the shared rows from doubling.
  base = &from;
  for (const Field& row : from.fields) add(row);
  for (const Method& row : from.methods) add(row);
}

void TypeInfo::add(const Field& row) { putRow(fields, row); }
void TypeInfo::add(const Method& row) { putRow(methods, row); }

std::string typeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence free; on failure it is null and the raw
  // name serves.
  const std::unique_ptr<char, void (*)(void*)> plain(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return replaceAll(replaceAll(plain ? plain.get() : type.name(), "mt::", ""), "(anonymous namespace)::", "");
}

namespace types {

// mt::Door and mt::(anonymous namespace)::Door would both be named Door, and the second is
// refused.
bool add(const std::type_info& type, const TypeInfo& (*info)()) {
  if (!registry().emplace(typeName(type), info).second)
    throw Error("two components are named {}", typeName(type));
  return true;
}

const TypeInfo* find(std::string_view name) {
  const auto found = registry().find(name);
  return found == registry().end() ? nullptr : &found->second();
}

std::vector<std::string> names() {
  std::vector<std::string> names;
  for (const auto& entry : registry()) names.push_back(entry.first);
  return names;
}

}  // namespace types
}  // namespace mt
