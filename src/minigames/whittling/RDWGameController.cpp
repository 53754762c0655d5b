/*
 * Plays the opening, counts the finished carvings and finds the display object for the present
 * one. The intro ends by setting knifeAvailable, which KnifeController::openKnife waits for. The
 * count also drives progress: WhittleWoodController::resetWood reads totalMadeInt to choose the
 * next carving or end the game.
 */
#include "minigames/whittling/RDWGameController.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "minigames/whittling/WhittleSFX.h"
#include "minigames/whittling/WhittleWoodController.h"
#include "story/MatchText.h"

namespace mt {

REGISTER_COMPONENT(RDWGameController);

void RDWGameController::describe(Type<RDWGameController>& type) {
  using Self = RDWGameController;
  type.field("whittleSFX", &Self::whittleSFX, required)
      .field("whittleWoodController", &Self::whittleWoodController, required)
      .field("youMadeStuff", &Self::youMadeStuff)
      .field("currentObj", &Self::currentObj, required)
      .field("youMadeText", &Self::youMadeText, required)
      .field("totalNumMatchText", &Self::totalNumMatchText, required)
      .field("bannerKnifeThatStick", &Self::bannerKnifeThatStick, required)
      .field("knifeObj", &Self::knifeObj, required)
      .field("announcer", &Self::announcer, required)
      .method("SetExitToMenu", &Self::SetExitToMenu);
}

Sequence RDWGameController::intro() {
  log::info("Starting whittling");
  knifeObj->setActive(false);
  co_await seconds(1.5f);
  log::info("Whittling announce");
  bannerKnifeThatStick->setActive(true);
  announcer->play();
  co_await seconds(2);
  log::info("Whittling announce off");
  bannerKnifeThatStick->setActive(false);
  knifeObj->setActive(true);
  // Set last, 3.5 seconds after the start, so the knife cannot be opened during the announcement.
  knifeAvailable = true;
}

// Increments before printing, so the first carving shows as 1.
void RDWGameController::updateCounter() { totalNumMatchText->setText(std::to_string(++totalMadeInt)); }

void RDWGameController::youMadeA(bool onOff, const std::string& nameOfWoodObj) {
  for (const Ref<Object>& part : youMadeStuff) part->setActive(onOff);
  if (onOff) whittleSFX->playYouMadeItSound();
  youMadeText->text = nameOfWoodObj + "!";
  displayedObject().setActive(onOff);
}

Object& RDWGameController::displayedObject() const {
  // currentObj must follow the order of whittleObjs, because one index serves both lists. at()
  // throws if the display list is shorter.
  return *currentObj.at(whittleWoodController->lastRandomObj);
}

}  // namespace mt
