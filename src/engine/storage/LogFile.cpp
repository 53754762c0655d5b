/*
 * Copies each logged line to stderr and to a log file of limited size. The constructor subscribes
 * write() to the log and opens the file if a folder is given. When the next line would pass the
 * limit, write() calls open(), which moves the current file aside and starts an empty one.
 */
#include "engine/storage/LogFile.h"

#include <cstdio>
#include <filesystem>

#include "engine/scene/Application.h"

namespace mt {
namespace {

constexpr std::size_t largestLog = 1 << 20;  // bytes

}  // namespace

LogFile::LogFile(const AppOptions& options)
    : folder_(options.dataDir),
      verbose_(options.verbose),
      quiet_(options.quiet),
      written_(log::written.subscribe(this, &LogFile::write)) {
  if (!folder_.empty()) open();
}

// The game runs on without a log when the folder cannot be written.
void LogFile::open() {
  std::error_code ignored;
  file_.close();
  std::filesystem::create_directories(folder_, ignored);
  // On a first run there is no file to move, and that error is ignored like the others.
  std::filesystem::rename(folder_ + "/log.txt", folder_ + "/log.old.txt", ignored);
  file_.open(folder_ + "/log.txt");
  size_ = 0;
}

void LogFile::write(log::Level level, const std::string& line) {
  const bool serious = level != log::Level::Info;
  const std::string text = (level == log::Level::Error ? "error: "
                            : serious                  ? "warning: "
                                                       : "") +
                           line + "\n";
  if (!quiet_ && (serious || verbose_)) std::fputs(text.c_str(), stderr);
  if (!file_.is_open()) return;
  if (size_ + text.size() > largestLog) open();
  file_ << text;
  size_ += text.size();
  // Info lines may wait in the stream's buffer, but serious ones are handed to the system at once,
  // so they outlive a crash right after.
  if (serious) file_.flush();
}

}  // namespace mt
