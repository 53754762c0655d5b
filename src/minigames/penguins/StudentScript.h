#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"

namespace mt {

class Animator;
class GameFlow;

// The learner who wants her fee back. The money hand sends her on her way, which ends the game.
class StudentScript : public Component, public TriggerListener {
 public:
  static void describe(Type<StudentScript>& type);

  void studentRise();

  Ref<GameFlow> gameFlow;
  Ref<Object> money;
  Ref<Animator> studentAnim;
  Ref<Animator> doorAnim;
  bool gotMoney = false;  // and has left with it
  bool hideHand = false;  // set by her animation; penguins in a no-walk zone then stand still

 private:
  void onStart() override;
  void onTriggerEnter(Collider& other) override;
  Sequence leave();
};

}  // namespace mt
