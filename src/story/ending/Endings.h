#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Resources.h"

// What the screens after an ending share.
namespace mt {

class Material;
class Sprite;
template <class T>
class Type;

// A reward picture, from content/text/pinups.yaml.
struct DadPinup {
  static constexpr const char* bonus = "Barbeque";

  static void describe(Type<DadPinup>& type);
  // Loads that one picture. Nothing for a name without one.
  static std::optional<DadPinup> find(std::string_view name);
  static DadPinup fallback();

  Asset<Sprite> pinup;
  Asset<Material> bgMaterial;
  std::string caption;
};

// One of the run's text variables, if a story has set it.
std::optional<std::string> storyText(std::string_view variable);

std::string sceneAfterEnding();
// Stops the music, and swipes there.
void leaveEndingFor(const std::string& scene);

}  // namespace mt
