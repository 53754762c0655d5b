/*
 * Installs a terminate handler that logs the exception in flight and aborts.
 */
#include "engine/services/Reporting.h"

#include <cstdlib>
#include <exception>

#include "engine/core/Log.h"

namespace mt::reporting {
namespace {

[[noreturn]] void reportAndAbort() {
  try {
    // Rethrowing is how its type and message are reached; the pointer is null when terminate was
    // called without an exception.
    if (const std::exception_ptr cause = std::current_exception()) std::rethrow_exception(cause);
    log::error("The game crashed");
  } catch (const std::exception& error) {
    log::error("The game crashed: {}", error.what());
  } catch (...) {
    log::error("The game crashed on an unknown exception");
  }
  std::abort();
}

struct CrashHandler {
  ~CrashHandler() { std::set_terminate(previous); }
  // set_terminate returns the handler it displaces, kept for the destructor.
  std::terminate_handler previous = std::set_terminate(reportAndAbort);
};

RunState<CrashHandler> crashHandler;

}  // namespace

void startCrashReports() { *crashHandler; }

}  // namespace mt::reporting
