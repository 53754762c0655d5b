/*
 * Collects jobs under unique output names, finds the source files they start from, and keeps the
 * messages of planning steps that fail. A bad or repeated name makes `add` throw, which ends the
 * step that `attempt` is running; jobs added earlier in that step stay in the plan.
 */
#include "Plan.h"

#include <fmt/core.h>

#include <algorithm>

namespace mt::cook {

std::string Where::text() const { return fmt::format("{}:{}", file.string(), line); }

SourceError::SourceError(const Where& where, const std::string& message)
    : std::runtime_error(where.text() + ": " + message) {}

std::vector<fs::path> Plan::sources(const fs::path& folder, std::string_view suffix) const {
  std::vector<fs::path> found;
  if (!fs::is_directory(content_ / folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(content_ / folder)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.')) found.push_back(entry);
  }
  // Directory iteration has no set order; sorting makes planning and its errors come in the same
  // order each time.
  std::ranges::sort(found);
  return found;
}

void Plan::add(Job job) {
  const fs::path output = job.output;
  // Only the normal spelling passes, so "a/../b" and "b" cannot become two jobs for one file.
  if (output.lexically_normal().string() != job.output || job.output.starts_with("..") ||
      output.is_absolute() || job.output.find('\n') != std::string::npos) {
    throw SourceError(job.source, fmt::format("'{}' cannot be the name of a resource", job.output));
  }
  const auto [entry, isNew] = jobs_.try_emplace(job.output, job);
  if (!isNew) {
    throw SourceError(job.source,
                      fmt::format("{} is already made by {}", job.output, entry->second.source.text()));
  }
}

// Exceptions other than SourceError pass through to the caller.
void Plan::attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const SourceError& error) {
    // A fault in a shared file is met once by each of its users.
    if (std::ranges::find(errors_, error.what()) == errors_.end()) errors_.push_back(error.what());
  }
}

}  // namespace mt::cook
