#pragma once

#include "engine/core/Component.h"

namespace mt {

// Listens for push messages, and notes them in the log.
class CloudMessagingInit : public Component {
  void onStart() override;
};

// Starts crash reporting, where it is available.
class CrashReportingInit : public Component {
  void onStart() override;
};

}  // namespace mt
