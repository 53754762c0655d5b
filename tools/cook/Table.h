#pragma once

#include <initializer_list>
#include <memory>

#include "Plan.h"

namespace YAML {
class Node;
}

namespace mt::cook {

// A value in a YAML source. Whatever is not as expected throws a SourceError with its line.
class Table {
 public:
  static Table load(const fs::path& file);

  Where where() const;
  [[noreturn]] void fail(const std::string& message) const;

  bool isMap() const;
  bool has(const std::string& key) const;
  Table operator[](const std::string& key) const;
  std::vector<std::pair<std::string, Table>> entries() const;
  void allowOnly(std::initializer_list<std::string_view> keys) const;
  // A single value counts as a list of one.
  std::vector<Table> items() const;

  std::string text() const;
  float number(float least, float most) const;
  // The value of an optional key.
  float number(const std::string& key, float otherwise, float least, float most) const;
  bool flag(const std::string& key) const;

  // The whole value as text, for a job's inputs.
  std::string dump() const;

 private:
  Table(const YAML::Node& node, fs::path file);

  std::shared_ptr<const YAML::Node> node_;
  fs::path file_;
};

}  // namespace mt::cook
