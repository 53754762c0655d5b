/*
 * Turns YAML recipes into WAV sound effects in two phases. While planning, each recipe is read and
 * checked into a plain Recipe, which a job then carries. When the job runs, render mixes the
 * layers into one Wave, striking a synthesised tone repeatedly or playing ABC notes once, then
 * adds the room, loops or trims the result, sets its level and writes it. One Noise runs through
 * all the tone layers of a clip, so their order affects the outcome.
 */
#include "Effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "Band.h"
#include "Synth.h"
#include "Table.h"

namespace mt::cook {
namespace {

// Part of the inputs of every effect's job, so raising it has them all made again. Do that when a
// change here alters the sound of an unchanged recipe.
constexpr int version = 2;
constexpr float loudness = 0.17f, ceiling = 0.55f;
constexpr float longest = 30;  // seconds

constexpr std::pair<const char*, Source> sources[] = {
    {"sine", Source::Sine}, {"triangle", Source::Triangle}, {"square", Source::Square},
    {"saw", Source::Saw},   {"pluck", Source::Pluck},       {"bell", Source::Bell},
    {"wood", Source::Wood}, {"noise", Source::Noise},       {"crackle", Source::Crackle}};

// A tone or a few notes, and when it is struck.
struct Layer {
  Tone tone;
  std::string abc;  // played in place of the tone
  Where source;
  std::optional<float> cutAfter;  // seconds, for `abc`
  float at = 0, gain = 1;
  int repeat = 1;
  Contour every{{0.1f}}, swell{{1}};
  std::vector<float> steps{0};
  float scatter = 0, detune = 0;
};

struct Recipe {
  std::vector<Layer> layers;
  float level = 1, room = 0, loop = 0;
};

// Hz, or a note such as C5, F#3 or Bb4.
float readPitch(const Table& value) {
  // A letter's index is its distance from C in semitones, with spaces where the black keys are: D
  // is 2, F is 5, B is 11. Text that starts with no note letter is read as Hz.
  constexpr std::string_view scale = "C D EF G A B";
  const std::string text = value.text();
  const size_t degree = text.size() < 2 ? scale.npos : scale.find(text[0]);
  if (degree == scale.npos) return value.number(10, 16000);
  const int accidental = (text[1] == '#') - (text[1] == 'b');
  if (text.size() != (accidental ? 3 : 2) || !std::isdigit(text.back()))
    value.fail("'" + text + "' is not a note");
  constexpr float lowestC = 16.3516f;
  // Bb4 comes to 11 - 1 + 12 * 4 = 58 semitones above the lowest C, about 466 Hz.
  return lowestC * ratioOfSemitones(float(int(degree) + accidental + 12 * (text.back() - '0')));
}

Contour readPitches(const Table& list) {
  Contour contour;
  for (const Table& item : list.items()) contour.points.push_back(readPitch(item));
  return contour;
}

// Without the key, the numbers already there stay as defaults; with it, they are replaced rather
// than added to.
void readNumbers(const Table& layer, const char* key, float least, float most, std::vector<float>& numbers) {
  if (!layer.has(key)) return;
  numbers.clear();
  for (const Table& item : layer[key].items()) numbers.push_back(item.number(least, most));
}

std::array<float, 2> readWobble(const Table& layer, const char* key, float deepest) {
  if (!layer.has(key)) return {};
  const std::vector<Table> items = layer[key].items();
  if (items.size() != 2) layer[key].fail(fmt::format("{} takes [rate, depth]", key));
  return {items[0].number(0, 2000), items[1].number(0, deepest)};
}

Tone readTone(const Table& layer) {
  Tone tone;
  for (const auto& [name, source] : sources) {
    if (!layer.has(name)) continue;
    // An empty pitch means that no source has been found yet, both here and after the loop. This
    // relies on Tone starting without one.
    if (!tone.pitch.points.empty()) layer.fail("a layer has only one source");
    tone.source = source;
    tone.pitch = readPitches(layer[name]);
  }
  if (tone.pitch.points.empty()) layer.fail("a layer needs a source, such as sine, noise or abc");
  tone.time = layer.number("time", tone.time, 0.002f, longest);
  tone.attack = layer.number("attack", tone.attack, 0.0001f, longest);
  tone.hold = layer.number("hold", tone.hold, 0, longest);
  tone.q = layer.number("q", tone.q, 0.1f, 100);
  if (layer.has("lowpass")) tone.lowpass = readPitches(layer["lowpass"]);
  tone.vibrato = readWobble(layer, "vibrato", 48);
  tone.tremolo = readWobble(layer, "tremolo", 1);
  return tone;
}

std::string readNotes(const Table& layer) {
  const bool drums = layer.has("program") && layer["program"].text() == "drums";
  const std::string instrument =
      drums ? "channel 10" : fmt::format("program {}", int(layer.number("program", 0, 0, 127)));
  // With eighths as the unit and the tempo counted in quarters, a bare note at the default tempo
  // of 120 lasts a quarter of a second.
  return fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI {}\n%%MIDI chordattack 0\n{}\n",
                     int(layer.number("tempo", 120, 20, 1000)), instrument, layer["abc"].text());
}

Layer readLayer(const Table& table) {
  Layer layer{.source = table.where()};
  if (table.has("abc")) {
    table.allowOnly({"abc", "program", "tempo", "time", "at", "gain"});
    layer.abc = readNotes(table);
    if (table.has("time")) layer.cutAfter = table["time"].number(0.01f, longest);
  } else {
    table.allowOnly({"sine",    "triangle", "square", "saw",   "pluck", "bell",    "wood",    "noise",
                     "crackle", "time",     "attack", "hold",  "q",     "lowpass", "vibrato", "tremolo",
                     "at",      "gain",     "repeat", "every", "steps", "swell",   "scatter", "detune"});
    layer.tone = readTone(table);
  }
  layer.at = table.number("at", 0, 0, longest);
  layer.gain = table.number("gain", 1, 0, 10);
  readNumbers(table, "every", 0, longest, layer.every.points);
  readNumbers(table, "swell", 0, 10, layer.swell.points);
  readNumbers(table, "steps", -48, 48, layer.steps);
  // Steps [0, 4, 7] are struck once each by default; a repeat of 5 wraps round to 0, 4, 7, 0, 4.
  layer.repeat = int(table.number("repeat", float(layer.steps.size()), 1, 1000));
  layer.scatter = table.number("scatter", 0, 0, longest);
  layer.detune = table.number("detune", 0, 0, 48);
  return layer;
}

Recipe readRecipe(const Table& table) {
  Recipe recipe;
  const bool hasOptions = table.has("layers");
  if (hasOptions) {
    table.allowOnly({"layers", "level", "room", "loop"});
    recipe.level = table.number("level", 1, 0.01f, 2);
    recipe.room = table.number("room", 0, 0, 2);
    recipe.loop = table.number("loop", 0, 0.01f, longest);
  }
  for (const Table& layer : (hasOptions ? table["layers"] : table).items())
    recipe.layers.push_back(readLayer(layer));
  return recipe;
}

Wave playNotes(const Layer& layer, const fs::path& scratch) {
  Wave stereo, mono;
  try {
    stereo = perform(layer.abc, layer.source, scratch).wave;
  } catch (const SourceError& error) {
    // Its line counts the header that was put before the notes.
    const std::string message = error.what();
    throw SourceError(layer.source, message.substr(message.find(": ") + 2));
  }
  // Left and right samples alternate. Comparing i + 1 with the size keeps each pair in bounds,
  // even for an empty wave.
  for (size_t i = 0; i + 1 < stereo.samples.size(); i += 2) {
    mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
  }
  if (layer.cutAfter) {
    mono.samples.resize(mono.samplesIn(*layer.cutAfter));
    mono.fadeOut(*layer.cutAfter / 3);
  }
  mono.normalise(1, 1);
  return mono;
}

void strike(const Layer& layer, Noise& noise, Wave& mix) {
  float at = layer.at;
  for (int i = 0; i < layer.repeat; ++i) {
    // Runs from 0 at the first strike to 1 at the last; the max keeps a single strike from
    // dividing by zero.
    const float fraction = float(i) / float(std::max(layer.repeat - 1, 1));
    // The order of the calls to noise matters: swapping pitch, lateness and synthesis would change
    // the random values each of them gets.
    const float semitones = layer.steps[i % layer.steps.size()] + layer.detune * noise.next();
    // The abs makes a strike late but never early, and `at` itself is left alone, so the delays
    // don't add up.
    const float late = layer.scatter * std::abs(noise.next());
    mix.add(synthesise(layer.tone, semitones, noise), at + late, layer.gain * layer.swell.at(fraction));
    at += layer.every.at(fraction);
  }
}

void render(const Recipe& recipe, const fs::path& result) {
  Wave mix;
  Noise noise;
  for (const Layer& layer : recipe.layers) {
    if (layer.abc.empty()) {
      strike(layer, noise, mix);
    } else {
      mix.add(playNotes(layer, result.parent_path()), layer.at, layer.gain);
    }
  }
  // The echo comes before the fold, so that its ringing is there to be folded into the loop.
  if (recipe.room > 0) reverberate(mix, recipe.room);
  recipe.loop > 0 ? mix.foldTail(recipe.loop) : mix.trimSilentEnd();
  // A level above 1 raises the loudness but not the ceiling: 2 gives 0.34 and 0.55, while 0.5
  // gives 0.085 and 0.275.
  mix.normalise(loudness * recipe.level, ceiling * std::min(recipe.level, 1.f));
  mix.write(result);
}

}  // namespace

void planEffects(Plan& plan) {
  for (const fs::path& file : plan.sources("audio/SFX", ".yaml")) {
    plan.attempt([&] {
      for (const auto& [name, table] : Table::load(file).entries()) {
        plan.attempt([&name = name, &table = table, &plan] {
          // readRecipe runs here, not in the job, so a faulty recipe adds no job. The closure owns
          // its recipe and needs nothing from the table later.
          plan.add({"Audio/SFX/" + name + ".wav", table.where(),
                    fmt::format("effect {}\n{}", version, table.dump()),
                    [recipe = readRecipe(table)](const fs::path& result) { render(recipe, result); }});
        });
      }
    });
  }
}

}  // namespace mt::cook
