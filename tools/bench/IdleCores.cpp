// Plays scripts in a real window, where `cores SECONDS` lets the game run by the clock untouched and prints
// the processor time it took, the renderer's threads included, per second of wall time.

#include <chrono>
#include <iostream>
#include <thread>

#include "Figures.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace mt {
namespace {

using Clock = std::chrono::steady_clock;

// Paced as Application::run paces a player's frames.
const ScriptCommand cores("cores", [](Driver& driver, Words& words) {
  const auto wall = std::chrono::duration<double>(words.number());
  constexpr auto period = std::chrono::nanoseconds(1'000'000'000 / 60);
  const int pictures = screen::picturesDrawn();
  const double used = processorSeconds();
  const auto began = Clock::now();
  auto due = began;
  auto previous = began - period;
  while (Clock::now() - began < wall) {
    const auto now = Clock::now();
    driver.stall(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  driver.print(fmt::format("cores={:.3f} pictures_a_second={:.1f}", (processorSeconds() - used) / seconds,
                           (screen::picturesDrawn() - pictures) / seconds));
});

}  // namespace
}  // namespace mt

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: idle-cores SCRIPT\n";
    return 2;
  }
  try {
    mt::Driver driver({.scene = "Blank", .window = true});
    driver.echo = [](const std::string& line) { std::cout << line << std::endl; };
    driver.run(mt::files::read(argv[1]), argv[1]);
    driver.finish();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
