/*
 * Looks up characters by their exact object name, inactive ones included, and portraits by the end
 * of the sprite's name.
 */
#include "narrative/stage/StoryCharacter.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace mt {

REGISTER_COMPONENT(StoryCharacter);

void StoryCharacter::describe(Type<StoryCharacter>& type) {
  type.field("nameText", &StoryCharacter::nameText)
      .field("portraits", &StoryCharacter::portraits)
      .field("position", &StoryCharacter::position);
}

Ref<StoryCharacter> StoryCharacter::find(std::string_view objectName) {
  for (StoryCharacter* character : findAll<StoryCharacter>(Search::IncludeInactive)) {
    if (character->name() == objectName) return character;
  }
  return nullptr;
}

Asset<Sprite> StoryCharacter::findPortrait(std::string_view pose) const {
  // No pose keeps the picture on show. Without a portraitImage the loop runs, and as each name
  // ends with an empty string, the first portrait present is returned.
  if (pose.empty() && portraitImage) return portraitImage->sprite;
  for (const Asset<Sprite>& portrait : portraits) {
    if (portrait && portrait->name.ends_with(pose)) return portrait;
  }
  return nullptr;
}

}  // namespace mt
