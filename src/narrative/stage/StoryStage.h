#pragma once

#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Resources.h"

namespace mt {

class Sprite;
class StoryCharacter;
struct Template;

// Portraits are drawn looking a little to the left; Right mirrors them, and None leaves them as they are.
enum class Facing { None, Left, Right };
EnumNames namesOf(Facing);

struct PortraitChangeRecord {
  Ref<StoryCharacter> character;
  Asset<Sprite> portrait;
  Ref<Object> toPosition;
  Facing facing = Facing::None;
};

// Shows characters' portraits at named positions, and dims those who are not speaking.
class StoryStage : public Component {
 public:
  static void describe(Type<StoryStage>& type);

  // Does nothing for a change without a character, a portrait or a position.
  Tween show(const PortraitChangeRecord& change, bool atOnce = false);
  void spotlight(const StoryCharacter& speaker);

  Ref<Object> findPosition(std::string_view positionName) const;
  std::vector<std::string> positionNames() const;

  Ref<Object> portraitCanvas;  // the portraits' parent
  Ref<Object> positions;       // its children are the positions; off-stage ones have "OS" in their name
  Asset<Template> portraitTemplate;
  bool dimPortraits = true;
  Color dimColor{0.82f, 0.8f, 0.88f};
  float fadeDuration = 0.3f;  // seconds
  float moveDuration = 0.6f;
  float shiftOffset = 60;  // how far a portrait slides while it fades in

 private:
  struct Actor {
    Ref<StoryCharacter> character;
    Ref<Object> holder;  // stands at the character's position; the portrait inside it glides there
    Tween glide;
    float dimness = 0;
    bool dimmed = false;
  };

  void onLateUpdate() override;
  Actor& actorFor(StoryCharacter& character);

  std::vector<Actor> actors_;
};

}  // namespace mt
