#include "story/cast/DadVoice.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "narrative/stage/StoryCharacter.h"
#include "state/MainGameController.h"
#include "state/Utils.h"
#include "story/cast/DadVoiceMap.h"
#include "story/commands/CastCommands.h"

namespace mt {

REGISTER_COMPONENT(DadVoice);

void DadVoice::onCreate() {
  source = object().get<AudioSource>();
  character = object().get<StoryCharacter>();
  const auto* ExpressionToAudioMap = MainGameController::Instance()->VoiceMap().GetExpressionMap(name());
  if (!ExpressionToAudioMap) return log::warning("{} has no voice, and stays silent", name());
  for (const auto& [expression, folder] : *ExpressionToAudioMap) {
    // Without the last slash, "angry" would take the clips of "angrysmile" too.
    const std::string path =
        Utils::CombinePath({"Audio", "Voices", DadVoiceMap::voiceOf(name()), folder}) + "/";
    emotionDictionary[expression] = resources::names(resources::cooked, path);
  }
  keep(ExpressionChange::OnChangedEvent.subscribe(this, &DadVoice::bark));
}

// One guise's name plate may bear the object name of another, and only one of the two should speak.
bool DadVoice::answersTo(const std::string& characterName) const {
  return characterName == name() ||
         (characterName == character->nameText && !StoryCharacter::find(characterName));
}

void DadVoice::bark(const std::string& characterName, const std::string& expression) {
  const std::vector<std::string>* clips = emotionDictionary.find(expression);
  if (!clips || !answersTo(characterName)) return;
  _clip = resources::find<AudioClip>(random::pick(*clips));
  if (!_clip) return log::error("Failed to find voice sfx: {} for character: {}", expression, characterName);
  source->playOneShot(_clip);
  resources::freeUnused();
}

}  // namespace mt
