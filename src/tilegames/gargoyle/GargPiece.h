#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "tilegames/gargoyle/GargRules.h"

namespace mt {

class GargManager;

// A third of the gargoyle. It lies at random, is held and turned, and locks on when it is next and true.
class GargPiece : public Component {
 public:
  static void describe(Type<GargPiece>& type);

  void gargSelected();
  void gargFire();
  void gargReturn();
  void Flip();
  void TurnLeft() { turn(90); }
  void TurnRight() { turn(-90); }

  Ref<Transform> Child;           // the model, whose face is to its z
  Ref<GargPiece> Piece1, Piece2;  // the other two
  Ref<GargManager> gargManager;
  Ref<Object> Selector;

  Vec3 startPos;
  bool isLocked = false;
  bool selected = false;
  bool isTrying = false;

 private:
  void onCreate() override;
  void onUpdate() override;

  bool flicked(Vec3 mouse);
  void turnWithMouse(Vec3 mouse);
  void turn(float degrees);
  void FlipQuick();
  void setRoll(float degrees);
  void moveTo(Vec3 place);
  void setPickable(bool pickable);
  Sequence gargTry();
  void Lock();

  int randRotY = 0;  // degrees
  float roll = 0;    // degrees, on its way to flips half turns
  int flips = 0;
  float lastY = 0;         // the mouse's world x when it last turned the piece
  float baseFlipMove = 0;  // trails the mouse's world y
  float baseRotMove = 0;   // the mouse's world x a frame ago
  RepeatingAxis horizontal{"Horizontal"};
  Tween moving, turning, flipping;
};

}  // namespace mt
