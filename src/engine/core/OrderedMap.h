/*
 * Keeps pairs of name and value in one vector and searches it from the front, so a lookup takes
 * longer as the map grows. Pointers from find and references from operator[] hold only until an
 * entry is added or erased.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mt {

// A small map from names that keeps its insertion order. Adding an entry moves the others.
template <class T>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, T>;

  OrderedMap() = default;
  // Entries are taken as given, duplicates included: find then sees the first of them, while erase
  // removes them all.
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  const T* find(std::string_view key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  T* find(std::string_view key) { return const_cast<T*>(std::as_const(*this).find(key)); }
  bool contains(std::string_view key) const { return find(key) != nullptr; }

  // Looking up a missing key adds it with T{}; use find to look without adding.
  T& operator[](std::string_view key) {
    if (T* found = find(key)) return *found;
    return entries_.emplace_back(std::string(key), T{}).second;
  }
  bool erase(std::string_view key) {
    return std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries_.clear(); }

  std::vector<std::string> keys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  // Order counts: the same entries inserted differently compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace mt
