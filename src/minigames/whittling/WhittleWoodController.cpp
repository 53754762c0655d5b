/*
 * Takes the game from one stick to the next. onUpdate turns the wood and watches the zones; once
 * all are done, showResult runs a story block and hides the knife. IMadeA::showIMadeAStuff later
 * calls waitandReset, which drops the carving, counts it and either sets up the next stick or ends
 * the game. gonnaReset stays set throughout, so one stick is finished once.
 */
#include "minigames/whittling/WhittleWoodController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Cursor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "minigames/whittling/IMadeA.h"
#include "minigames/whittling/KnifeController.h"
#include "minigames/whittling/RDWGameController.h"
#include "minigames/whittling/WhittleSFX.h"
#include "minigames/whittling/WhittleZone.h"
#include "narrative/StoryFlowchart.h"

namespace mt {
namespace {

constexpr int smallSticks = 6;
constexpr float axisTurnFactor = 4;
constexpr float admireTime = 1.2f;     // seconds
constexpr float fallTime = 3;          // by when a dropped carving is out of sight
constexpr Vec3 toss{-2.5f, 3, -1.2f};  // clear of the hand that holds the stick
constexpr Vec3 tossSpin{0, 0, 3};

}  // namespace

REGISTER_COMPONENT(WhittleWoodController);

void WhittleWoodController::describe(Type<WhittleWoodController>& type) {
  using Self = WhittleWoodController;
  type.field("gameFlowChart", &Self::gameFlowChart, required)
      .field("whittleSFX", &Self::whittleSFX, required)
      .field("gameController", &Self::gameController, required)
      .field("knifeController", &Self::knifeController, required)
      .field("iMadeA", &Self::iMadeA, required)
      .field("turnSpeed", &Self::turnSpeed, required)
      .field("woodObj", &Self::woodObj, required)
      .field("cursorRotate", &Self::cursorRotate)
      .field("hotSpot", &Self::hotSpot)
      .field("whittleObjs", &Self::whittleObjs, required)
      .field("whittleZones", &Self::whittleZones, required);
}

void WhittleWoodController::onStart() {
  makeCarving();
  gameController->youMadeA(false, "");
}

void WhittleWoodController::onUpdate() {
  if (turning) turnByPointer();
  checkWood();
}

void WhittleWoodController::onMouseEnter() {
  mouseOver = true;
  if (!knifeController->holding) cursor::setImage(cursorRotate, hotSpot);
}

void WhittleWoodController::onMouseDown() {
  turning = true;
  cursorHideTimer = cursorLingerTime;
}

void WhittleWoodController::onMouseExit() {
  mouseOver = false;
  // While the wood is being turned or the knife is held, the cursor keeps its image even if the
  // pointer slips off.
  if (!turning && !knifeController->holding) cursor::setImage({});
}

void WhittleWoodController::turnByPointer() {
  turning = input::button("Submit");
  if (turning) woodObj->rotate({0, 0, turnSpeed * time::delta()});
  cursorHideTimer -= time::delta();
  // The cursor lingers for half a second of turning, then hides, and returns in the frame that
  // sees the button released.
  cursor::setVisible(!turning || cursorHideTimer > 0);
}

void WhittleWoodController::rotateLeft() {
  // The sign of the axis gives the direction. With turnSpeed 90, a push of -0.5 and a frame of
  // 0.02 s, the wood turns -3.6 degrees.
  woodObj->rotate({0, 0, axisTurnFactor * turnSpeed * time::delta() * input::axis("Horizontal")});
}

void WhittleWoodController::checkWood() {
  if (gonnaReset || !std::ranges::all_of(whittleZones, [](const auto& zone) { return zone->done; })) return;
  // Set before the sequence starts, because the zones are still done in the next frame and would
  // start another one.
  gonnaReset = true;
  start(showResult());
}

void WhittleWoodController::makeCarving() {
  currentWhittleObj = instantiate(whittleObjs.at(lastRandomObj));
  currentWhittleObj->transform().setParent(transform().children().at(0));
}

Sequence WhittleWoodController::showResult() {
  co_await seconds(admireTime);
  // Block names count from 1, so carving 0 runs "REVOVI1".
  gameFlowChart->ExecuteBlock(fmt::format("REVOVI{}", lastRandomObj + 1));
  // With the knife hidden, IMadeA::onUpdate also disables the knife and wood colliders.
  iMadeA->hideKnife();
  log::info("check the results");
}

Sequence WhittleWoodController::WaitAndReset() {
  co_await seconds(0.5f);
  // Detached first, so that the falling carving no longer follows the stick.
  currentWhittleObj->transform().setParent(nullptr);
  // The next carving replaces currentWhittleObj two seconds from now, so the removal at three
  // seconds is arranged while the reference still points to this one.
  currentWhittleObj->destroyAfter(fallTime);
  const Ref<Rigidbody> body = currentWhittleObj->get<Rigidbody>();
  // Physics has to take over the body before the toss and spin can carry it away.
  body->isKinematic = false;
  body->velocity = toss;
  body->angularVelocity = tossSpin;
  knifeController->knifeAvailable = true;
  whittleSFX->playRandomWoodFall();
  co_await seconds(1);
  gameController->updateCounter();
  co_await seconds(1);
  resetWood();
}

void WhittleWoodController::resetWood() {
  whittleSFX->newWoodSound->play();
  // The count of finished carvings is also the index of the next one: after the first, made is 1
  // and whittleObjs[1] follows. Indices 0 to 5 use small sticks, later ones big.
  const int made = gameController->totalMadeInt;
  if (made >= int(whittleObjs.size())) {
    // The zones stay done, and so gonnaReset stays set: the last carving is not finished a second time.
    gameOver = true;
    gameFlowChart->ExecuteBlock(gameController->exitToMenu ? "ENDTOMENU" : "END GAME");
    return;
  }
  for (const Ref<WhittleZone>& zone : whittleZones)
    made < smallSticks ? zone->resetPiece() : zone->resetPieceBig();
  lastRandomObj = made;
  makeCarving();
  // Safe to clear only because the loop above has reset the zones; otherwise checkWood would
  // finish the new stick at once.
  gonnaReset = false;
}

}  // namespace mt
