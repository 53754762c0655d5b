/*
 * Builds the text of errors, and for an unknown name suggests valid ones: all of them when the
 * list is short, otherwise those with the smallest edit distance.
 */
#include "engine/core/Error.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Strings.h"

namespace mt {
namespace {

constexpr std::size_t mostNamesShown = 24;

// Levenshtein distance in a single row: row[j] is the cost of turning the letters of `a` read so
// far into the first j of `b`. "Lamp" and "Lamb" give 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    std::size_t diagonal = row[0]++;
    for (std::size_t j = 1; j < row.size(); ++j) {
      const std::size_t replaced = diagonal + (letter != b[j - 1]);
      // Saves the old value before it is overwritten; the next column needs it as its diagonal.
      diagonal = row[j];
      row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

Error::Error(Formatted, fmt::string_view format, fmt::format_args args)
    : std::runtime_error(fmt::vformat(format, args)) {}

std::string unknownName(std::string_view kind, std::string_view name, std::vector<std::string> valid) {
  const std::string fault = fmt::format("unknown {} \"{}\"", kind, name);
  if (valid.empty()) return fault + "; there are none";
  if (valid.size() <= mostNamesShown) return fault + "; expected one of: " + join(valid, ", ");

  std::vector<std::pair<std::size_t, std::string>> ranked;
  for (std::string& candidate : valid)
    ranked.emplace_back(editDistance(name, candidate), std::move(candidate));
  // Pairs sort by distance first, then by name.
  std::ranges::sort(ranked);
  valid.clear();
  // Shows 24 / 3 = 8 names; more than 24 are ranked here, so the index stays in range.
  for (std::size_t i = 0; i < mostNamesShown / 3; ++i) valid.push_back(ranked[i].second);
  return fault + "; the nearest are: " + join(valid, ", ");
}

}  // namespace mt
