#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Resources.h"

namespace mt {

class IMadeA;
class KnifeController;
class RDWGameController;
class Sprite;
class StoryFlowchart;
struct Template;
class WhittleSFX;
class WhittleZone;

// The stick, which the player turns, and the carvings that come out of it one after another.
// Its first child holds the present carving.
class WhittleWoodController : public Component, public ColliderPointerListener {
 public:
  static void describe(Type<WhittleWoodController>& type);

  // Both turn it as far as the axis "Horizontal" is pushed, which also gives the direction.
  void rotateLeft();
  void rotateRight() { rotateLeft(); }
  void checkWood();
  // Drops the finished carving, counts it and brings the next stick.
  void waitandReset() { start(WaitAndReset()); }

  Ref<StoryFlowchart> gameFlowChart;
  Ref<WhittleSFX> whittleSFX;
  Ref<RDWGameController> gameController;
  Ref<KnifeController> knifeController;
  Ref<IMadeA> iMadeA;
  float turnSpeed = 0;     // degrees a second
  Ref<Transform> woodObj;  // turns about its z axis
  Asset<Sprite> cursorRotate;
  Vec2 hotSpot;
  std::vector<Asset<Template>> whittleObjs;  // in order of play
  std::vector<Ref<WhittleZone>> whittleZones;

  bool turning = false;
  bool mouseOver = false;
  int lastRandomObj = 0;    // the carving in hand
  bool gonnaReset = false;  // it is finished
  bool gameOver = false;

 private:
  void onStart() override;
  void onUpdate() override;
  void onMouseEnter() override;
  void onMouseDown() override;
  void onMouseExit() override;

  void turnByPointer();
  void makeCarving();
  Sequence showResult();
  Sequence WaitAndReset();
  void resetWood();

  Ref<Object> currentWhittleObj;
  float cursorHideTimer = 0;
};

}  // namespace mt
