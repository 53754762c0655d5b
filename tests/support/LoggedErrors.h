#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace mt {

// Fails the test for each logged error that it has not taken. Declare it before the application, so that it
// hears the quit too.
class LoggedErrors {
 public:
  ~LoggedErrors() { EXPECT_THAT(lines_, testing::IsEmpty()); }

  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
  Subscription listening_ = log::written.subscribe([this](log::Level level, const std::string& line) {
    if (level == log::Level::Error) lines_.push_back(line);
  });
};

}  // namespace mt
