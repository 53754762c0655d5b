#pragma once

#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace mt {

struct AppOptions;

// Sends the log to the terminal and to log.txt in the data directory. The run before, or the overflow of
// this one, is in log.old.txt.
class LogFile {
 public:
  explicit LogFile(const AppOptions& options);

 private:
  void open();
  void write(log::Level level, const std::string& line);

  std::string folder_;
  bool verbose_;
  bool quiet_;
  std::ofstream file_;
  std::size_t size_ = 0;
  Subscription written_;
};

}  // namespace mt
