/*
 * Reads YAML while keeping each value tied to its file, so that a complaint can name the line.
 * `load` gives the root, lookups and lists hand out further Tables with the same file, and `text`,
 * `number` and `flag` check and convert at the end of the path.
 */
#include "Table.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "System.h"

namespace mt::cook {

Table::Table(const YAML::Node& node, fs::path file)
    : node_(std::make_shared<YAML::Node>(node)), file_(std::move(file)) {}

Table Table::load(const fs::path& file) {
  try {
    return {YAML::Load(readFile(file)), file};
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0, SourceError from 1.
    throw SourceError({file, error.mark.line + 1}, error.msg);
  }
}

Where Table::where() const { return {file_, std::max(node_->Mark().line, 0) + 1}; }

void Table::fail(const std::string& message) const { throw SourceError(where(), message); }

bool Table::isMap() const { return node_->IsMap(); }

// The map test comes first because indexing a scalar throws in yaml-cpp. A key with an empty value
// still counts as present.
bool Table::has(const std::string& key) const { return isMap() && (*node_)[key]; }

Table Table::operator[](const std::string& key) const {
  if (!has(key)) fail(fmt::format("'{}' is missing", key));
  return {(*node_)[key], file_};
}

std::vector<std::pair<std::string, Table>> Table::entries() const {
  if (!isMap()) fail("expected names with values");
  std::vector<std::pair<std::string, Table>> entries;
  for (const auto& entry : *node_)
    entries.emplace_back(Table(entry.first, file_).text(), Table(entry.second, file_));
  return entries;
}

// The error points at the value of the first unknown key, not at the top of the map.
void Table::allowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : entries()) {
    if (std::ranges::find(keys, key) != keys.end()) continue;
    value.fail(fmt::format("unknown key '{}'; the keys are: {}", key, fmt::join(keys, " ")));
  }
}

std::vector<Table> Table::items() const {
  // A map, too, becomes a list of one. As an empty list fails below, callers get at least one
  // item.
  if (!node_->IsSequence()) return {*this};
  if (node_->size() == 0) fail("the list is empty");
  std::vector<Table> items;
  for (const YAML::Node& item : *node_) items.push_back({item, file_});
  return items;
}

std::string Table::text() const {
  if (!node_->IsScalar()) fail("expected a single value");
  return node_->Scalar();
}

float Table::number(float least, float most) const {
  float value = 0;
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!YAML::convert<float>::decode(*node_, value) || !(value >= least && value <= most)) {
    fail(fmt::format("expected a number from {} to {}, not '{}'", least, most, dump()));
  }
  return value;
}

float Table::number(const std::string& key, float otherwise, float least, float most) const {
  // `otherwise` is returned without a check against the range.
  return has(key) ? (*this)[key].number(least, most) : otherwise;
}

bool Table::flag(const std::string& key) const {
  // A missing key reads as false.
  bool value = false;
  if (has(key) && !YAML::convert<bool>::decode((*node_)[key], value))
    (*this)[key].fail("expected true or false");
  return value;
}

std::string Table::dump() const { return YAML::Dump(*node_); }

}  // namespace mt::cook
