/*
 * Reads the command line and does one job: play a script, check the content, print names or play a
 * chat. All but the chat build a Driver from the shared options. Exceptions thrown by a job end
 * here as a message on standard error and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>

#include "engine/core/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "narrative/chat/InkStory.h"
#include "playtest/Chats.h"
#include "playtest/Driver.h"
#include "playtest/Lint.h"
#include "playtest/Script.h"

namespace {

using namespace mt;

void printLines(const auto& lines) {
  for (const std::string& line : lines) std::cout << line << '\n';
}

// Works on its own copy of the options, so clearing the scene overrides --scene for this job
// alone. A single fault is enough for a failing exit code, which lets a calling script notice.
int lint(DriverOptions options) {
  options.scene.clear();
  Driver driver(options);
  driver.allow("");  // the linter reports logged errors itself
  const std::vector<std::string> faults = Lint::checkEverything(driver);
  printLines(faults);
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// A name it doesn't know would print nothing and still succeed; main's IsMember check keeps such
// names out.
int list(DriverOptions options, const std::string& what) {
  options.scene.clear();
  const Driver driver(options);
  if (what == "types") printLines(types::names());
  if (what == "scenes") printLines(scenes::names());
  if (what == "placed") printLines(Lint::placedTypes());
  return EXIT_SUCCESS;
}

int chat(const std::string& file) {
  playChat(InkStory(InkProgram::parse(files::read(file), file)),
           [](const std::string& line) { std::cout << line << std::endl; });
  return EXIT_SUCCESS;
}

// Standard input is read to its end before the Driver is made, so lines typed by hand don't run
// one by one. finish is reached just when run returns without throwing. Each echoed line is
// flushed at once, so output keeps pace with the game.
int play(const DriverOptions& options, const std::string& file) {
  const std::string script =
      file == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : files::read(file);
  Driver driver(options);
  driver.echo = [](const std::string& line) { std::cout << line << std::endl; };
  driver.run(script, file);
  driver.finish();
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  DriverOptions options;
  std::string script, listed, chatFile, size;
  bool linting = false;

  CLI::App cli("Plays the game from a script, without a display; see docs/playtest.md.", "playtest");
  // Exactly one option of this group must be given, so a script together with --lint is refused.
  // The options added to cli itself go with any job.
  CLI::App& job = *cli.add_option_group("What to do")->require_option(1);
  job.add_option("script", script, "The script to play; - reads standard input");
  job.add_flag("--lint", linting, "Check all content");
  job.add_option("--chat", chatFile, "Play a compiled chat, always taking the first choice");
  job.add_option("--list", listed, "Print names")->check(CLI::IsMember({"types", "scenes", "placed"}));
  cli.add_option("--data", options.dataDir, "The data folder (default: a temporary one)");
  cli.add_option("--content", options.contentDir, "A copy of content/ to read")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--scene", options.scene, "The first scene")->capture_default_str();
  cli.add_option("--size", size, "The screen in pixels (default: 1280x720)");
  cli.add_option("--dpi", options.dpi, "The screen's density")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  cli.add_option("--seed", options.seed, "The seed of all random numbers")->capture_default_str();
  cli.add_flag("--verbose", options.verbose, "Show the game's log");
  // On a parse error or --help this macro returns from main with CLI11's own exit code, so the try
  // block below isn't reached.
  CLI11_PARSE(cli, argc, argv);

  try {
    // Without --size, the width and height that DriverOptions starts with stay. parseSize is
    // called inside the try so that its errors are reported like the others.
    if (!size.empty()) {
      options.width = int(parseSize(size).x);
      options.height = int(parseSize(size).y);
    }
    if (!chatFile.empty()) return chat(chatFile);
    if (linting) return lint(options);
    return listed.empty() ? play(options, script) : list(options, listed);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
