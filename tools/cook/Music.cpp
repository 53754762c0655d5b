#include "Music.h"

#include <fmt/core.h>

#include <cmath>

#include "Band.h"
#include "System.h"

namespace mt::cook {
namespace {

constexpr int version = 1;
constexpr float loudness = 0.085f;  // root mean square of the loudest phrase
constexpr double phraseSeconds = 8;
constexpr float knee = 0.28f, ceiling = 0.4f;  // leaves room for a voice and effects on top

// Rounds off the few peaks above the knee, so that a sharp drum does not make a whole tune quieter.
void softenPeaks(Wave& wave) {
  for (float& sample : wave.samples) {
    const float over = std::abs(sample) - knee;
    if (over > 0)
      sample = std::copysign(knee + (ceiling - knee) * std::tanh(over / (ceiling - knee)), sample);
  }
}

void render(const std::string& abc, const Where& source, const fs::path& result) {
  auto [wave, seconds, endsTogether] = perform(abc, source, result.parent_path());
  if (wave.peak() == 0) throw std::runtime_error("the tune is silent");
  if (abc.find("%%cook once") != std::string::npos) {
    wave.trimSilentEnd();
  } else if (endsTogether) {
    wave.fadeOut(0.05);
    wave.foldTail(seconds);
  } else {
    throw std::runtime_error("the voices differ in length, so the tune cannot loop");
  }
  wave.scale(loudness / wave.loudness(std::min(phraseSeconds, seconds)));
  softenPeaks(wave);
  wave.write(result);
}

}  // namespace

void planMusic(Plan& plan) {
  for (const fs::path& file : plan.sources("audio/Music", ".abc")) {
    const std::string abc = readFile(file);
    const fs::path output =
        "Audio" / file.lexically_relative(plan.content() / "audio").replace_extension(".ogg");
    plan.add({output, {file}, fmt::format("music {}\n{}", version, abc), [abc, file](const fs::path& result) {
                render(abc, {file}, result);
              }});
  }
}

}  // namespace mt::cook
