#include "Music.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Band.h"
#include "System.h"

namespace mt::cook {
namespace {

constexpr int version = 3;
constexpr float loudness = 0.065f;  // root mean square of the loudest phrase
constexpr double phraseSeconds = 8;
constexpr float ceiling = 0.29f;  // leaves room for a voice and effects on top

// Ducks briefly around the few peaks over the ceiling, so that a sharp drum does not make a whole tune
// quieter.
void limitPeaks(Wave& wave) {
  const float attack = 1.f / float(wave.samplesIn(0.004)), release = 1.f / float(wave.samplesIn(0.08));
  std::vector<float> gains(wave.samples.size());
  float gain = 1;
  for (size_t i = gains.size(); i-- > 0;) {
    gains[i] = gain = std::min(gain + attack, ceiling / std::max(std::abs(wave.samples[i]), ceiling));
  }
  for (size_t i = 0; i < gains.size(); ++i) {
    gain = std::min(gain + release, gains[i]);
    wave.samples[i] *= gain;
  }
}

void render(const std::string& abc, const Where& source, const fs::path& result) {
  auto [wave, seconds] = perform(abc, source, result.parent_path());
  if (wave.peak() == 0) throw std::runtime_error("the tune is silent");
  if (abc.find("%%cook once") != std::string::npos) {
    wave.trimSilentEnd();
  } else {
    wave.fadeOut(0.05);
    wave.foldTail(seconds);
  }
  wave.scale(loudness / wave.loudness(std::min(phraseSeconds, seconds)));
  limitPeaks(wave);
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
