#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Resources.h"

namespace mt {

class Animator;
class RDWGameController;
class Sprite;
class WhittleSFX;
class WhittleWoodController;

// Seconds that the cursor stays in sight once it has taken hold of the knife or the stick.
inline constexpr float cursorLingerTime = 0.5f;

// The pocket knife: opened once, then moved up and down by pointer, stick or keys.
class KnifeController : public Component, public ColliderPointerListener {
 public:
  static void describe(Type<KnifeController>& type);

  void knifeToggle(bool isKnifeUp);
  // On its way up, and not merely drifting back to rest.
  bool isCutting() const { return movingUp && (KeyInputActive || holding); }

  Ref<WhittleSFX> whittleSFX;
  Ref<RDWGameController> gameController;
  Ref<WhittleWoodController> whittleWoodController;
  Asset<Sprite> cursorHandOpen, cursorHandClosed;
  Vec2 hotSpot;
  Ref<Transform> knifeObj;     // goes up and down
  Ref<Transform> knifeObjSub;  // tilts: its z axis points at the elbow, its y axis down
  Ref<Transform> Elbow;
  float knifeSpeed = 0;
  float minY = 0, maxY = 0;
  Ref<Animator> knifeAnim;
  Ref<Object> woodObj;  // shown once the knife is open
  bool knifeAvailable = true;

  int knifeState = 0;  // 0 closed, 1 open
  bool holding = false;
  float hitWood = 0;  // the kick of a cut

 private:
  void onUpdate() override;
  void onDisable() override;
  void onMouseOver() override;
  void onMouseDown() override;
  void onMouseExit() override;

  void openKnife();
  void keyBoardControls();
  void hideCursorForStick();
  void moveByAxis();
  void followPointer();
  void tilt();
  float height() const;
  void setHeight(float y);

  bool opening_ = false;
  bool movingUp = false;
  bool overKnife = false;
  bool knifingUp = false, knifingDown = false;
  bool KeyInputActive = false;
  float lastKnifePosY = 0;
  float cursorHideTimer = 0;
  float hiddenMouseTimer = 0;  // seconds until the cursor is back
};

}  // namespace mt
