/*
 * Turns the voice table into planned sound files. planVoices loads the table and hands each voice
 * to planVoice, which calls planFolder for each folder of barks and, for a dateable voice, each
 * folder of date endings too. planFolder joins voice and mood into one Timbre and adds a numbered
 * file for each take, with the function that makes its sound.
 */
#include "Voices.h"

#include <fmt/core.h>

#include <algorithm>

#include "Table.h"
#include "Throat.h"

namespace mt::cook {
namespace {

constexpr int version = 3;
constexpr float loudness = 0.18f, ceiling = 0.55f;

Timbre readTimbre(const Table& voice, const Table& mood) {
  const Timbre usual;
  // A mood can add to the voice but not take away, as its own share starts at 0. The sum is
  // capped: 0.8 from the voice and 0.5 from the mood give 1, not 1.3.
  const auto both = [&](const char* key, float otherwise, float most) {
    return std::min(voice.number(key, otherwise, 0, most) + mood.number(key, 0, 0, most), most);
  };
  return {.pitch = voice["pitch"].number(50, 500),
          .size = voice.number("size", usual.size, 0.6f, 1.5f),
          .range = voice.number("range", usual.range, 0, 2),
          .pace = voice.number("pace", usual.pace, 0.5f, 2),
          .breath = both("breath", usual.breath, 1),
          .gravel = both("gravel", usual.gravel, 1),
          .quaver = both("quaver", usual.quaver, 3)};
}

std::vector<Syllable> readUtterance(const Table& take) {
  try {
    return parseUtterance(take.text());
  } catch (const std::invalid_argument& error) {
    take.fail(error.what());
  }
}

void planFolder(Plan& plan, const std::string& folder, const Table& voice, const Table& moodName,
                const Table& moods) {
  if (!moods.has(moodName.text())) moodName.fail(fmt::format("there is no mood '{}'", moodName.text()));
  const Table mood = moods[moodName.text()];
  mood.allowOnly({"takes", "level", "breath", "gravel", "quaver"});
  const Timbre timbre = readTimbre(voice, mood);
  const float level = mood.number("level", 1, 0.1f, 1.5f);
  int number = 0;
  for (const Table& take : mood["takes"].items()) {
    // Files are numbered from 1 in the order of the takes, so a take put in the middle renames
    // those after it. The text spells out what shapes the sound except loudness and ceiling; a
    // change to those, or to the synthesis, shows in it only through version.
    plan.add(
        {fmt::format("Audio/Voices/{}/{}.wav", folder, ++number), take.where(),
         fmt::format("bark {} {} {} {} {} {} {} {} {} {}", version, timbre.pitch, timbre.size, timbre.range,
                     timbre.pace, timbre.breath, timbre.gravel, timbre.quaver, level, take.text()),
         [utterance = readUtterance(take), timbre, level](const fs::path& result) {
           Wave wave = speak(utterance, timbre);
           // The level moves the target but not the ceiling: 1.5 asks for 0.27, still with no peak
           // above 0.55.
           wave.normalise(loudness * level, ceiling);
           wave.write(result);
         }});
  }
}

void planVoice(Plan& plan, const std::string& name, const Table& voice, const Table& table) {
  voice.allowOnly({"pitch", "size", "range", "pace", "breath", "gravel", "quaver", "dateable", "barks"});
  for (const auto& [folder, mood] : voice["barks"].entries()) {
    planFolder(plan, name + '/' + folder, voice, mood, table["moods"]);
  }
  if (!voice.flag("dateable")) return;
  for (const auto& [letter, mood] : table["dateEnd"].entries()) {
    planFolder(plan, name + "/DateEnd/" + letter, voice, mood, table["moods"]);
  }
}

}  // namespace

void planVoices(Plan& plan) {
  const fs::path file = plan.content() / "audio/voices.yaml";
  if (!fs::exists(file)) return;
  plan.attempt([&] {
    const Table table = Table::load(file);
    table.allowOnly({"moods", "dateEnd", "voices"});
    for (const auto& voice : table["voices"].entries()) {
      plan.attempt([&] { planVoice(plan, voice.first, voice.second, table); });
    }
  });
}

}  // namespace mt::cook
