#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mt {

// A new folder, removed with all that it holds when this ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  // Makes the folders on the way too. Throws Error.
  void write(const std::filesystem::path& file, std::string_view bytes) const;

  const std::string& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& inside) const { return path_ / inside; }

 private:
  std::string path_;
};

}  // namespace mt
