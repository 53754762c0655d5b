/*
 * Parses the score sheet once, in the constructor, and converts one dad's entry each time
 * BuildOptions is called. pickCaptions then combines those options with the general lines. A dad
 * without an entry gives nullopt, not an error.
 */
#include "story/score/ScoreScreenOptions.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace mt {

void ScoreScreenOptions::describe(Type<ScoreScreenOptions>& type) {
  using Self = ScoreScreenOptions;
  type.field("portraitSprite", &Self::portraitSprite, required)
      .field("portraitOffset", &Self::portraitOffset)
      .field("bgMaterial", &Self::bgMaterial, required)
      .field("recolorMaterial", &Self::recolorMaterial, required)
      .field("rankFaces", &Self::rankFaces, required)
      .field("jokeStats", &Self::jokeStats, required);
}

ScoreSheet::ScoreSheet() {
  const Value file = resources::load<TextFile>("scores")->parse();
  generalJokeStats = fromValue<Captions>(file.at("general"));
  optionsMap = file.at("dads");
}

std::optional<ScoreScreenOptions> ScoreSheet::BuildOptions(const std::string& dadName) const {
  const Value* entry = optionsMap.find(dadName);
  if (!entry) return std::nullopt;
  return fromValue<ScoreScreenOptions>(*entry);
}

Captions ScoreSheet::pickCaptions(const ScoreScreenOptions& dad, int dateNumber) const {
  Captions picked;
  // Each list is copied, so the shuffle leaves the sheet's own order alone. at() throws if a list
  // has fewer than two lines or dateNumber is above 3.
  for (Captions source : {generalJokeStats, dad.jokeStats[0], dad.jokeStats.at(dateNumber)}) {
    random::shuffle(source);
    picked.insert(picked.end(), {source.at(0), source.at(1)});
  }
  return picked;
}

// From ten million up the value is rounded to tens, so 12345678 reads 12345680; 42 with six digits
// reads 000042.
std::string counterText(float value, int digits) {
  const double step = value < 1e7f ? 1 : 10;
  return fmt::format("{:0{}}", long(std::round(value / step) * step), digits);
}

}  // namespace mt
