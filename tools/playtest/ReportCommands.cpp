/*
 * Prints or records the state of a running game: fields, visible texts, the object tree,
 * screenshots, sound and timings. Results go out through driver.print or into a file that the
 * script names. bench and pace both time work with millisecondsFor, bench frame by frame and pace
 * for a whole nested command.
 */
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace mt {
namespace {

void printTree(Driver& driver, const Object& object, int depth) {
  // An inactive object hides its whole subtree, children that are active themselves included.
  if (!object.active()) return;
  std::vector<std::string> types;
  for (const auto& component : object.components()) {
    if (component.get() != &object.transform()) types.push_back(component->type().name);
  }
  driver.print(std::string(2 * depth, ' ') + object.name +
               (types.empty() ? "" : " [" + join(types, ", ") + "]"));
  for (const Object* child : object.children()) printTree(driver, *child, depth + 1);
}

double millisecondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, std::size_t percent) {
  std::ranges::sort(samples);
  // Takes the nearest rank, rounded up: of 60 samples, percent 50 gives index 29 and percent 99
  // gives index 59, the largest. It needs at least one sample and a percent from 1 to 100, or the
  // index falls outside the samples.
  return samples[(samples.size() * percent + 99) / 100 - 1];
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this peak in kilobytes, and for the process since its start, not just for the
  // bench.
  return double(usage.ru_maxrss) / 1024;
}

const ScriptCommand get("get",
                        [](Driver& driver, Words& words) { driver.print(driver.get(words.text()).json()); });
const ScriptCommand shot("shot", [](Driver& driver, Words& words) { driver.shot(words.text()); });

const ScriptCommand texts("texts", [](Driver& driver, Words&) {
  for (const std::string& text : visibleTexts()) driver.print(text);
});

const ScriptCommand tree("tree", [](Driver& driver, Words&) {
  for (const Object* root : rootObjects()) printTree(driver, *root, 0);
});

const ScriptCommand sound("sound", [](Driver& driver, Words& words) {
  const std::string file = words.text();
  const float seconds = words.number();
  audio::startRecording();
  driver.wait(seconds);
  audio::stopRecording().writeWav(file);
});

const ScriptCommand bench("bench", [](Driver& driver, Words& words) {
  // At least one frame is run, which percentile relies on.
  const int frames = std::max(roundToInt(words.number() / Driver::frameTime), 1);
  screen::drawAndWait();  // a real window would have had its context and textures ready
  std::vector<double> logic, draw;
  for (int i = 0; i < frames; ++i) {
    // Stepping and drawing are timed apart, so a slow draw does not raise the logic figures.
    logic.push_back(millisecondsFor([&] { driver.step(); }));
    draw.push_back(millisecondsFor(screen::drawAndWait));
  }
  driver.print(
      fmt::format("logic_p99_ms={:.2f} draw_p50_ms={:.2f} draw_p99_ms={:.2f} load_ms={:.1f} peak_mb={:.0f}",
                  percentile(logic, 99), percentile(draw, 50), percentile(draw, 99),
                  scenes::lastLoadSeconds() * 1000, peakMegabytes()));
});

// Runs the rest of the line without drawing, and prints how much faster than a player's clock the game went.
const ScriptCommand pace("pace", [](Driver& driver, Words& words) {
  const float played = time::realNow();
  // The machine's clock is used here and the game's own clock for the seconds played. If 60
  // seconds of play take 0.5, the last figure printed is 120.
  const double took = millisecondsFor([&] { ScriptCommand::execute(driver, words); }) / 1000;
  const double seconds = time::realNow() - played;
  driver.print(
      fmt::format("played_s={:.1f} took_s={:.2f} times_real_time={:.0f}", seconds, took, seconds / took));
});

}  // namespace
}  // namespace mt
