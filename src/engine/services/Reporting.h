#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunState.h"

// Push messages and crash reports. Neither reaches beyond this machine.
namespace mt::reporting {

// What a check of their dependencies answers. The local services have none; tests set another status.
inline constexpr int available = 0;
inline RunState<int> dependencyStatus{available};

struct PushMessage {
  std::string from;
};

// For a platform's messaging service to raise. A token is a secret: keep it out of the log.
inline Event<const std::string&> tokenReceived;
inline Event<const PushMessage&> messageReceived;

// Until the application ends, an exception that brings the game down is written to the log first.
void startCrashReports();

}  // namespace mt::reporting
