#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mt::cook {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

// 32 hexadecimal digits that stand for the bytes.
std::string digest(std::string_view bytes);

// Runs a program, without a shell, and returns what it printed. Throws if it is missing or fails.
std::string runProgram(const std::vector<std::string>& arguments);

// A new folder under `parent`, removed with all it holds at the end of the scope.
class ScratchFolder {
 public:
  explicit ScratchFolder(const fs::path& parent);
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace mt::cook
