/*
 * Two components that, on starting, log whether the reporting services are available and then set
 * up push messages or crash reports.
 */
#include "shell/services/ServiceStarters.h"

#include "engine/Engine.h"
#include "engine/services/Reporting.h"

namespace mt {
namespace {

bool checkDependencies(std::string_view service) {
  if (*reporting::dependencyStatus != reporting::available) {
    log::error("{} is unavailable: dependency status {}", service, *reporting::dependencyStatus);
    return false;
  }
  log::info("{} is available", service);
  return true;
}

}  // namespace

REGISTER_COMPONENT(CloudMessagingInit);
REGISTER_COMPONENT(CrashReportingInit);

void CloudMessagingInit::onStart() {
  // The answer serves just the log here; both subscriptions are made whatever the status.
  checkDependencies("Push messaging");
  // The log notes that a token came, but not its text.
  keep(reporting::tokenReceived.subscribe(
      [](const std::string&) { log::info("Received a registration token"); }));
  keep(reporting::messageReceived.subscribe([](const reporting::PushMessage& message) {
    log::info("Received a new message from: {}", message.from);
  }));
}

void CrashReportingInit::onStart() {
  // Crash reports start only if the dependency status is already available at this moment.
  if (checkDependencies("Crash reporting")) reporting::startCrashReports();
}

}  // namespace mt
