/*
 * Turns the command line into options, finds the directories, then opens the window and runs the
 * application. The exit status is 1 for an exception caught on the way and 2 for an unknown
 * option.
 */
#include <cstdio>
#include <random>
#include <span>
#include <string_view>

#include "app/Locations.h"
#include "engine/render/Window.h"

namespace {

constexpr const char* usage = R"(Measure Twice: seven overdue tools, seven dads.

Usage: measure-twice [OPTION]...
  --fullscreen  fill the screen
  --verbose     print the whole log, not only warnings and errors
  --version     print the version
  --help        print this
)";

}  // namespace

int main(int argc, char** argv) {
  mt::AppOptions options{
      .title = "Measure Twice", .version = VERSION, .firstScene = "Splash", .headless = false};
  for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
    if (argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else if (argument == "--version") {
      // puts returns a negative number on failure, so the status is 1 when the text could not be
      // written and 0 otherwise.
      return std::puts("Measure Twice " VERSION) < 0;
    } else if (argument == "--help" || argument == "-h") {
      return std::fputs(usage, stdout) < 0;
    } else {
      // The view covers a whole entry of argv, so data() ends in the null that %s needs.
      std::fprintf(stderr, "Unknown option %s; try --help\n", argument.data());
      return 2;
    }
  }

  try {
    options.seed = std::random_device()();
    mt::findDirectories(options);
    mt::Application application(options);
    mt::openWindow();
    application.run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
