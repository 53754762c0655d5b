/*
 * Moves the credits up by speed and frame time until they have cleared the canvas, then hands over
 * once. The run's variables are copied at the start and decide what follows. A "Rovivu_Good"
 * ending shows the gift and waits for a key, while others go straight to TransitionToNextScene.
 */
#include "story/ending/CreditsController.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "shell/TransitionManager.h"
#include "state/Utils.h"
#include "story/ending/Endings.h"

namespace mt {
namespace {

constexpr float giftPause = 2;  // seconds before a key counts

}  // namespace

REGISTER_COMPONENT(CreditsController);

void CreditsController::describe(Type<CreditsController>& type) {
  type.field("CreditsRoot", &CreditsController::CreditsRoot, required)
      .field("RovivuGiftRoot", &CreditsController::RovivuGiftRoot, required)
      .field("speed", &CreditsController::speed);
}

void CreditsController::onStart() {
  romancedDad = storyText("RomancedDad").value_or("");
  endingKey = storyText("DadEndingKey").value_or("");
  rovivuEndingKey = storyText("RovivuEndingKey").value_or("");
  log::info("Romanced Dad {}", romancedDad);
  log::info("Ending key {}", endingKey);
  log::info("Rovivu Ending key {}", rovivuEndingKey);
  timeOfButtonDown = time::now();  // for a key that is down already
}

float CreditsController::speedFactor() const {
  if (!input::anyKey()) return 1;
  const float held = time::now() - timeOfButtonDown;
  // At a speed of 100, a held key gives 600 units a second, 1000 after five seconds and 1500 after
  // eight.
  return held > 8 ? 15 : held > 5 ? 10 : 6;
}

void CreditsController::onUpdate() {
  // Comes before speedFactor, which measures from this moment. Each new press restarts the hold,
  // so the factor drops back to 6.
  if (input::anyKeyDown()) timeOfButtonDown = time::now();
  const Vec2 place = CreditsRoot->anchoredPosition() + Vec2(0, speed * speedFactor() * time::delta());
  CreditsRoot->setAnchoredPosition(place);

  // On a canvas 1000 high, credits of 4000 are through above 5000. They go on moving afterwards,
  // and rolledOut_ keeps the handover from repeating.
  if (rolledOut_ || place.y <= UiRect::of(object())->height() + CreditsRoot->height()) return;
  rolledOut_ = true;
  if (rovivuEndingKey != "Rovivu_Good") return TransitionToNextScene();
  start(showGift());
}

Sequence CreditsController::showGift() {
  RovivuGiftRoot->setActive(true);
  co_await seconds(giftPause);
  while (!input::anyKeyDown()) co_await nextFrame();
  TransitionToNextScene();
}

void CreditsController::TransitionToNextScene() {
  const auto transition = TransitionManager::Instance();
  if (transition->previousScene() == Utils::titleScene) return leaveEndingFor(Utils::titleScene);
  if (romancedDad.empty() || !contains(endingKey, "Good")) return leaveEndingFor(sceneAfterEnding());
  TransitionManager::to("Pinup");  // the music plays on
}

}  // namespace mt
