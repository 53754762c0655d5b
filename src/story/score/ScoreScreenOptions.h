#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace mt {

class Material;
class Sprite;
template <class T>
class Type;

using Captions = std::vector<std::string>;

// How the score screen presents one dad.
struct ScoreScreenOptions {
  static void describe(Type<ScoreScreenOptions>& type);

  Asset<Sprite> portraitSprite;
  Vec2 portraitOffset;
  Asset<Material> bgMaterial, recolorMaterial;
  std::array<std::string, 5> rankFaces;  // his expression at each grade
  std::array<Captions, 4> jokeStats;     // about him, and about each of his dates
};

// content/text/scores.yaml. Only the dad who is asked for has his pictures loaded.
class ScoreSheet {
 public:
  ScoreSheet();

  std::optional<ScoreScreenOptions> BuildOptions(const std::string& dadName) const;
  // Two about dads in general, two about this one and two about the date, at random.
  Captions pickCaptions(const ScoreScreenOptions& dad, int dateNumber) const;

  Captions generalJokeStats;

 private:
  Value optionsMap;
};

// A counter's reading: seven significant digits, padded with zeros.
std::string counterText(float value, int digits);

}  // namespace mt
