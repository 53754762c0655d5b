/*
 * Puts portraits on the stage, moves them and tints them. Showing someone finds or makes his
 * holder, sets it at the new position straight away and lets the portrait inside catch up in a
 * glide. The spotlight only marks who should be dim, and the late update carries the colours there
 * over the next frames. Both work on one list of actors, which a character joins when he is first
 * shown.
 */
#include "narrative/stage/StoryStage.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "narrative/stage/StoryCharacter.h"

namespace mt {
namespace {

constexpr float dimSpeed = 5;  // of the whole way, a second

}  // namespace

REGISTER_COMPONENT(StoryStage);

EnumNames namesOf(Facing) {
  return {{"None", Facing::None}, {"Left", Facing::Left}, {"Right", Facing::Right}};
}

void StoryStage::describe(Type<StoryStage>& type) {
  type.field("portraitCanvas", &StoryStage::portraitCanvas, required)
      .field("positions", &StoryStage::positions, required)
      .field("portraitTemplate", &StoryStage::portraitTemplate, required)
      .field("dimPortraits", &StoryStage::dimPortraits)
      .field("dimColor", &StoryStage::dimColor)
      .field("fadeDuration", &StoryStage::fadeDuration)
      .field("moveDuration", &StoryStage::moveDuration)
      .field("shiftOffset", &StoryStage::shiftOffset);
}

Ref<Object> StoryStage::findPosition(std::string_view positionName) const {
  return positions->child(positionName);
}

std::vector<std::string> StoryStage::positionNames() const {
  std::vector<std::string> names;
  for (const Object* position : positions->children()) names.push_back(position->name);
  return names;
}

// The reference points into a vector, so it holds only until another actor is added.
StoryStage::Actor& StoryStage::actorFor(StoryCharacter& character) {
  for (Actor& actor : actors_) {
    if (actor.character == &character) return actor;
  }
  Object& holder = instantiate(portraitTemplate, &portraitCanvas->transform());
  holder.name = character.name() + " holder";
  character.portraitImage = holder.getInChildren<Image>();
  return actors_.emplace_back(Actor{character, holder});
}

Tween StoryStage::show(const PortraitChangeRecord& change, bool atOnce) {
  if (!change.character || !change.portrait || !change.toPosition) return {};
  StoryCharacter& character = *change.character;
  // Read before the position is set below; someone without a position fades in instead of gliding
  // across.
  const bool entering = !character.position;
  // Comes before any use of portraitImage, which is set here at the first showing.
  Actor& actor = actorFor(character);
  Transform& portrait = character.portraitImage->transform();
  character.portraitImage->sprite = change.portrait;
  character.position = change.toPosition;
  if (change.facing != Facing::None) portrait.setLocalScale({change.facing == Facing::Right ? -1 : 1, 1, 1});

  // The holder takes the position's anchors, so that the portrait keeps its place when the window changes
  // shape.
  const Vec3 from = portrait.position();
  const UiRect& place = *change.toPosition->get<UiRect>();
  UiRect& holder = *actor.holder->get<UiRect>();
  holder.setAnchors(place.anchors());
  holder.setAnchoredPosition(place.anchoredPosition());
  // An earlier glide would go on writing the local position that is set next.
  actor.glide.cancel();
  // Zero is the holder's own place, where the portrait rests; with atOnce it is already there and
  // no tween is returned.
  portrait.setLocalPosition({});
  if (atOnce) return {};

  if (entering) {
    CanvasGroup& group = *actor.holder->get<CanvasGroup>();
    group.alpha = 0;
    tween::field(group, "alpha", 1.0f, fadeDuration);
    // The offset takes the sign of the holder's x, so the portrait slides in towards the middle:
    // with an offset of 60 and a holder at x -300 it starts at -60 and glides to 0.
    portrait.setLocalPosition({std::copysign(shiftOffset, holder.transform().localPosition().x), 0, 0});
  } else {
    // The holder has already jumped, so restoring the old world position leaves the portrait where
    // it was seen, as an offset that the glide brings to zero.
    portrait.setPosition(from);
  }
  return actor.glide =
             tween::moveLocal(portrait, {}, moveDuration, entering ? Ease::OutCubic : Ease::InOutSine);
}

void StoryStage::spotlight(const StoryCharacter& speaker) {
  // Someone first shown after this call stays lit until the next one.
  for (Actor& actor : actors_) actor.dimmed = dimPortraits && actor.character != &speaker;
}

void StoryStage::onLateUpdate() {
  for (Actor& actor : actors_) {
    // Tested before the step, so the frame that reaches zero still writes plain white; after that
    // the colours are left alone.
    if (!actor.character || (actor.dimness == 0 && !actor.dimmed)) continue;
    // At speed 5 the whole way takes 0.2 seconds, in either direction.
    actor.dimness = moveTowards(actor.dimness, actor.dimmed ? 1.0f : 0.0f, dimSpeed * time::delta());
    const Color tint = lerp(colors::white, dimColor, actor.dimness);
    for (Image* layer : actor.character->portraitImage->object().getAllInChildren<Image>()) {
      // Keeps each layer's own alpha and changes only its colour.
      layer->color = tint.withAlpha(layer->color.a);
    }
  }
}

}  // namespace mt
