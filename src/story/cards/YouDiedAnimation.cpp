/*
 * Plays the card as a sequence that moves both words and fades the moral from one elapsed time.
 * onCreate records the resting places, deathPlay starts a run, and cheatDeath stops it and hides
 * the three pieces.
 */
#include "story/cards/YouDiedAnimation.h"

#include "engine/Engine.h"
#include "engine/ui/Graphic.h"

namespace mt {
namespace {

constexpr float slideTime = 0.5f;  // seconds
constexpr float moralDelay = 2;
constexpr float moralFade = 1;

}  // namespace

REGISTER_COMPONENT(YouDiedAnimation);

void YouDiedAnimation::describe(Type<YouDiedAnimation>& type) {
  type.field("youObj", &YouDiedAnimation::youObj, required)
      .field("diedObj", &YouDiedAnimation::diedObj, required)
      .field("moralObj", &YouDiedAnimation::moralObj, required)
      .method("deathPlay", &YouDiedAnimation::deathPlay)
      .method("cheatDeath", &YouDiedAnimation::cheatDeath);
}

void YouDiedAnimation::onCreate() {
  // Read before the first run, because placeWords overwrites these positions.
  youStartingX = UiRect::of(*youObj)->anchoredPosition().x;
  diedStartingX = UiRect::of(*diedObj)->anchoredPosition().x;
  cheatDeath();
}

void YouDiedAnimation::deathPlay() {
  // Ends a run still in progress, so two never move the words at once.
  cheatDeath();
  start(play());
}

void YouDiedAnimation::cheatDeath() {
  stopSequences();
  for (const Ref<Object>& piece : {youObj, diedObj, moralObj}) piece->setActive(false);
}

Sequence YouDiedAnimation::play() {
  youObj->setActive(true);
  diedObj->setActive(true);
  for (float elapsed = 0;; elapsed += time::delta()) {
    // Stays 0 for the first 2 seconds, is 0.5 at 2.5 seconds and exactly 1 from 3 seconds on,
    // which ends the loop.
    const float moralAlpha = clamp01((elapsed - moralDelay) / moralFade);
    placeWords(elapsed / slideTime);
    moralObj->setActive(elapsed >= moralDelay);
    moralObj->get<Graphic>()->setAlpha(moralAlpha);
    if (moralAlpha == 1) break;
    co_await nextFrame();
  }
}

void YouDiedAnimation::placeWords(float lerpTime) {
  const float offScreen = UiRect::of(object())->width();
  UiRect& you = *UiRect::of(*youObj);
  // Both words share the height of youObj.
  const float height = you.anchoredPosition().y;
  you.setAnchoredPosition({lerp(-offScreen, youStartingX, lerpTime), height});
  UiRect::of(*diedObj)->setAnchoredPosition({lerp(offScreen, diedStartingX, lerpTime), height});
}

}  // namespace mt
