#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Resources.h"

namespace mt {

class AudioSource;
class StoryCharacter;
struct AudioClip;

// Barks a fitting clip whenever its character changes expression.
class DadVoice : public Component {
 private:
  void onCreate() override;

  bool answersTo(const std::string& characterName) const;
  void bark(const std::string& characterName, const std::string& expression);

  OrderedMap<std::vector<std::string>> emotionDictionary;  // clip names by expression
  Ref<AudioSource> source;
  Ref<StoryCharacter> character;
  Asset<AudioClip> _clip;
};

}  // namespace mt
