#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mt::cook {

namespace fs = std::filesystem;

// A place in a source file.
struct Where {
  fs::path file;
  int line = 1;

  std::string text() const;
};

// A fault in a source file; reads "file:line: message".
struct SourceError : std::runtime_error {
  SourceError(const Where& where, const std::string& message);
};

// How to make one cooked file.
struct Job {
  std::string output;  // its line in the manifest
  Where source;
  // Everything that the result depends on, starting with the kind of job and its version. Jobs with equal
  // inputs share a cache entry, so raise the version whenever the code would make something different.
  std::string inputs;
  // Runs on any thread. It may keep other files beside `result`: the folder is its own.
  std::function<void(const fs::path& result)> make;
};

// What the planners found to do, and what they found wrong.
class Plan {
 public:
  explicit Plan(fs::path content) : content_(std::move(content)) {}

  const fs::path& content() const { return content_; }
  // The files at any depth under a folder of the content whose names end in `suffix`, sorted.
  std::vector<fs::path> sources(const fs::path& folder, std::string_view suffix) const;

  void add(Job job);
  // Notes the error of a step that throws, so that one run reports every broken file.
  void attempt(const std::function<void()>& step);

  const std::map<std::string, Job>& jobs() const { return jobs_; }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  fs::path content_;
  std::map<std::string, Job> jobs_;
  std::vector<std::string> errors_;
};

}  // namespace mt::cook
