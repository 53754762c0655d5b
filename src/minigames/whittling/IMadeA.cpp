/*
 * Shows a finished carving for a few seconds, then hands over to the next stick. showIMadeAStuff
 * swaps the play view, hideStuff, for the result screen, waits, swaps back and calls
 * WhittleWoodController::waitandReset. The knife's active flag ties the rest together: hideKnife
 * clears it, and onUpdate copies it to both colliders.
 */
#include "minigames/whittling/IMadeA.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "minigames/whittling/RDWGameController.h"
#include "minigames/whittling/WhittleSFX.h"
#include "minigames/whittling/WhittleWoodController.h"
#include "story/MatchText.h"

namespace mt {
namespace {

constexpr Vec3 gentleGravity{0, -9, 0};
constexpr float displayTime = 3.5f;  // seconds

void show(const std::vector<Ref<Object>>& objects, bool shown) {
  for (const Ref<Object>& object : objects) object->setActive(shown);
}

}  // namespace

REGISTER_COMPONENT(IMadeA);

void IMadeA::describe(Type<IMadeA>& type) {
  type.field("gameController", &IMadeA::gameController, required)
      .field("whittleWoodController", &IMadeA::whittleWoodController, required)
      .field("whittleSFX", &IMadeA::whittleSFX, required)
      .field("youMadeStuff", &IMadeA::youMadeStuff)
      .field("thingMatchText", &IMadeA::thingMatchText, required)
      .field("youMadeA", &IMadeA::youMadeA, required)
      .field("youMade", &IMadeA::youMade, required)
      .field("hideStuff", &IMadeA::hideStuff, required)
      .field("knifeCollider", &IMadeA::knifeCollider, required)
      .field("woodCollider", &IMadeA::woodCollider, required)
      .method("showIMadeAStuff", &IMadeA::showIMadeAStuff);
}

void IMadeA::onCreate() { physics::setGravity(gentleGravity); }  // until the scene is left

void IMadeA::onUpdate() {
  // The knife must be the first entry, and at() throws on an empty list. Reading the flag every
  // frame covers both hideKnife and showIMadeAStuff, neither of which touches the colliders.
  const bool knifeShown = hideStuff.at(0)->activeSelf();
  knifeCollider->setEnabled(knifeShown);
  woodCollider->setEnabled(knifeShown);
}

void IMadeA::hideKnife() { hideStuff.at(0)->setActive(false); }

Sequence IMadeA::showIMadeAStuff(std::string thingName, bool madeA) {
  // A local copy keeps this showing's caption and carving out of youMadeStuff, and the same
  // objects that are shown get hidden after the wait.
  std::vector<Ref<Object>> screen = youMadeStuff;
  screen.push_back(madeA ? youMadeA : youMade);
  screen.emplace_back(gameController->displayedObject());

  whittleSFX->playYouMadeItSound();
  show(screen, true);
  thingMatchText->setText(thingName);
  show(hideStuff, false);
  co_await seconds(displayTime);
  show(screen, false);
  co_await seconds(0.1f);
  show(hideStuff, true);
  whittleWoodController->waitandReset();
}

}  // namespace mt
