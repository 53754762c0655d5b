/*
 * Provides the trigger zones, the snowfall and the shared sounds around the penguins. The zones
 * recognise what touches them by object name and act at once: the exit reports to GameFlow and
 * removes the penguin, the no-walk zone halts it, and the edge removes hands and snowflakes. The
 * snow runs as a sequence of its own, while PenguinSFX plays when the launcher or a penguin calls
 * it.
 */
#include "minigames/penguins/PenguinField.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "minigames/penguins/GameFlow.h"
#include "minigames/penguins/PenguinController.h"
#include "minigames/penguins/PenguinNames.h"
#include "minigames/penguins/StudentScript.h"

namespace mt {

REGISTER_COMPONENT(PenguinCatcher);

void PenguinCatcher::describe(Type<PenguinCatcher>& type) {
  type.field("gameFlow", &PenguinCatcher::gameFlow, required)
      .field("penguinHalfwaySpots", &PenguinCatcher::penguinHalfwaySpots, required);
}

void PenguinCatcher::onTriggerEnter(Collider& other) {
  if (!penguins::isPenguin(other.object())) return;
  gameFlow->penguinEscaped();
  other.object().destroy();
}

REGISTER_COMPONENT(PenguinNoLerpZone);

void PenguinNoLerpZone::describe(Type<PenguinNoLerpZone>& type) {
  type.field("gameFlow", &PenguinNoLerpZone::gameFlow, required);
}

// Repeats while a penguin is inside, so one that was already there when hideHand turns true is
// halted too. Halting it again changes nothing.
void PenguinNoLerpZone::onTriggerStay(Collider& other) {
  if (gameFlow->studentScript->hideHand && penguins::isPenguin(other.object()))
    other.object().get<PenguinController>()->halt();
}

REGISTER_COMPONENT(ProjectileDetect);

void ProjectileDetect::onTriggerEnter(Collider& other) {
  if (penguins::isHand(other.object()) || penguins::isSnowflake(other.object())) other.object().destroy();
}

REGISTER_COMPONENT(SnowMachine);

void SnowMachine::describe(Type<SnowMachine>& type) {
  type.field("snowflakes", &SnowMachine::snowflakes, required).field("snowing", &SnowMachine::snowing);
}

Sequence SnowMachine::snow() {
  // The opening flake comes from the first template and is not shifted; at() throws if the list is
  // empty.
  if (snowing) instantiate(snowflakes.at(0));
  co_await nextFrame();
  // snowing is read again after each wait, and once it is false the sequence is over.
  while (snowing) {
    makeSnow();
    co_await seconds(random::range(1.f, 2.f));
  }
}

void SnowMachine::makeSnow() {
  constexpr int widestShift = 12;
  Transform& flake = instantiate(random::pick(snowflakes)).transform();
  // Shifts by whole units from 0 to 12; the upper bound is excluded, hence the + 1.
  flake.setPosition(flake.position() + axis::right * float(random::range(0, widestShift + 1)));
}

REGISTER_COMPONENT(PenguinSFX);

void PenguinSFX::describe(Type<PenguinSFX>& type) {
  type.field("handNoteToPlay", &PenguinSFX::handNoteToPlay, required)
      .field("moneyHandSound", &PenguinSFX::moneyHandSound, required)
      .field("handNotes", &PenguinSFX::handNotes, required)
      .field("slaps", &PenguinSFX::slaps, required);
}

void PenguinSFX::playHandNotes() {
  log::info("play hand note");
  handNoteToPlay->playOneShot(random::pick(handNotes));
}

void PenguinSFX::playMoneyHands() { handNoteToPlay->playOneShot(moneyHandSound); }

void PenguinSFX::playSlaps() { handNoteToPlay->playOneShot(random::pick(slaps)); }

}  // namespace mt
