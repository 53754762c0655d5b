/*
 * Opens the door at the start and, once a money hand reaches the student, plays out her departure.
 * The trigger shows the money and removes the hand, then leave stops further throws through
 * GameFlow and times the fade and the door.
 */
#include "minigames/penguins/StudentScript.h"

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "minigames/penguins/GameFlow.h"
#include "minigames/penguins/PenguinNames.h"

namespace mt {

REGISTER_COMPONENT(StudentScript);

void StudentScript::describe(Type<StudentScript>& type) {
  type.field("gameFlow", &StudentScript::gameFlow, required)
      .field("money", &StudentScript::money, required)
      .field("studentAnim", &StudentScript::studentAnim, required)
      .field("doorAnim", &StudentScript::doorAnim, required)
      .field("hideHand", &StudentScript::hideHand);
}

void StudentScript::onStart() { doorAnim->setBool("open", true); }

void StudentScript::studentRise() { studentAnim->setBool("rise", true); }

void StudentScript::onTriggerEnter(Collider& other) {
  if (!penguins::isMoneyHand(other.object())) return;
  money->setActive(true);
  studentAnim->setBool("get money", true);
  other.object().destroy();
  start(leave());
}

// gotMoney turns true about 4 seconds after the hit: 1 before the fade, 1 before the door closes
// and 2 more.
Sequence StudentScript::leave() {
  gameFlow->handsAvailable = false;
  co_await seconds(1);
  studentAnim->setBool("fade", true);
  co_await seconds(1);
  doorAnim->setBool("open", false);
  co_await seconds(2);
  gotMoney = true;
}

}  // namespace mt
