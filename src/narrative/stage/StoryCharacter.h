#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class Image;
class Sprite;

// Someone who speaks or stands on the stage. Stories know him by his object's name.
class StoryCharacter : public Component {
 public:
  static void describe(Type<StoryCharacter>& type);
  static Ref<StoryCharacter> find(std::string_view objectName);

  // By the sprite's name or the end of it; his present or first one for an empty name. Null when he has none.
  Asset<Sprite> findPortrait(std::string_view pose) const;

  std::string nameText;  // on the name plate; empty for the narrator
  std::vector<Asset<Sprite>> portraits;

  // The stage's: null until he is first shown. The same image then serves every pose, and what is parented
  // to it moves, fades and dims with it.
  Ref<Image> portraitImage;
  Ref<Object> position;
};

}  // namespace mt
