#include "tilegames/drosk/tiles/WeaponStand.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "tilegames/drosk/Bullet.h"

namespace mt {
namespace {

constexpr float quarterTurn = 90;

int wrapped(int value, int count) { return (value % count + count) % count; }

}  // namespace

REGISTER_COMPONENT(WeaponStand);
REGISTER_COMPONENT(Shooter);
REGISTER_COMPONENT(ChoppingBlock);

EnumNames namesOf(WeaponStand::Direction) {
  using enum WeaponStand::Direction;
  return {{"FRONT", FRONT}, {"RIGHT", RIGHT}, {"BACK", BACK}, {"LEFT", LEFT}};
}

void WeaponStand::describe(Type<WeaponStand>& type) {
  type.field("phaseTime", &WeaponStand::phaseTime)
      .field("standCycle", &WeaponStand::standCycle)
      .field("rotateClockwise", &WeaponStand::rotateClockwise)
      .field("rotateInSingleDirection", &WeaponStand::rotateInSingleDirection);
}

void WeaponStand::UpdateStandDirection() {
  if (stand && !standCycle.empty()) stand->setLocalEulerAngles({-90, quarterTurn * float(standCycle[0]), 0});
}

void WeaponStand::onUpdate() {
  if (inPosition) currentTimeInPosition += time::delta();
  if (currentTimeInPosition < phaseTime) return;
  if (standCycle.size() >= 2) {
    RotateStand();
  } else {
    inPosition = !inPosition;  // for one frame, which tells the weapon that a new stop begins
    if (!inPosition) return;
  }
  currentTimeInPosition = 0;
}

void WeaponStand::RotateStand() {
  const int stops = int(standCycle.size());
  if (++standStateChanges >= stops) {
    standStateChanges = 1;
    if (!rotateInSingleDirection) rotateClockwise = !rotateClockwise;
  }
  const int sense = rotateClockwise ? 1 : -1;
  const int from = int(standCycle[standCycleIndex]);
  standCycleIndex = wrapped(standCycleIndex + sense, stops);
  const float quarters = float(wrapped(sense * (int(standCycle[standCycleIndex]) - from), 4));
  inPosition = false;
  start(ChangeStandState(float(sense) * quarters * quarterTurn, quarters * rotationTime()));
}

Sequence WeaponStand::ChangeStandState(float degrees, float duration) {
  const Quat from = stand->localRotation();
  float elapsed = 0;
  do {
    co_await nextFrame();
    elapsed += time::delta();
    const float t = elapsed < duration ? elapsed / duration : 1;
    stand->setLocalRotation(angleAxis(degrees * t, axis::up) * from);
  } while (elapsed < duration);
  inPosition = true;
}

void Shooter::describe(Type<Shooter>& type) {
  type.inherit<LevelTiles>()
      .field("bullet", &Shooter::bullet, required)
      .field("bulletDistance", &Shooter::bulletDistance)
      .field("bulletMinSpeed", &Shooter::bulletMinSpeed)
      .field("halfPhase", &Shooter::halfPhase);
}

void Shooter::onStart() {
  Initialize();
  if (!halfPhase) return;
  weaponStand->currentTimeInPosition = weaponStand->phaseTime / 2;
  fireBullet = false;
}

void Shooter::collectParts() {
  weaponStand = object().get<WeaponStand>();
  weaponStand->stand = part("Shooter_Stand");
  barrel = part("Shooter_Stand/Shooter_Barrel");
}

void Shooter::onUpdate() {
  if (!weaponStand->inPosition) {
    fireBullet = true;
  } else if (fireBullet && weaponStand->currentTimeInPosition >= weaponStand->phaseTime / 2) {
    fireBullet = false;
    const Quat aim = angleAxis(barrel->eulerAngles().y + quarterTurn, axis::up);
    Bullet::fire(bullet, barrel->position(), aim, bulletDistance, bulletMinSpeed)
        .transform()
        .setParent(&transform());
  }
}

void ChoppingBlock::describe(Type<ChoppingBlock>& type) {
  type.inherit<LevelTiles>().field("axeDown", &ChoppingBlock::axeDown);
}

void ChoppingBlock::onStart() {
  Initialize();
  if (axeDown) timeInPosition = weaponStand->currentTimeInPosition = weaponStand->phaseTime / 2;
}

void ChoppingBlock::collectParts() {
  weaponStand = object().get<WeaponStand>();
  weaponStand->stand = part("AxeStand");
  axeHandle = part("AxeStand/AxeHandle");
  myAudio = object().getInChildren<AudioSource>();
}

void ChoppingBlock::InspectorUpdate() {
  axeHandle->setLocalEulerAngles({0, axeDown ? quarterTurn : 0, 0});
  weaponStand->UpdateStandDirection();
}

void ChoppingBlock::onUpdate() {
  constexpr float raisedShare = 0.33f;  // of a stop, before the chop and again after it
  if (!weaponStand->inPosition) {
    timeInPosition = 0;
    changeAxeState = true;
    return;
  }
  timeInPosition += time::delta();
  if (!changeAxeState) return;
  const float share = timeInPosition / weaponStand->phaseTime;
  if (!axeDown && share >= raisedShare) {
    start(ChangeAxeState(true));
    if (myAudio) myAudio->play();
  } else if (axeDown && share >= 1 - raisedShare) {
    start(ChangeAxeState(false));
    changeAxeState = false;
  }
}

Sequence ChoppingBlock::ChangeAxeState(bool down) {
  axeDown = down;
  const Quat from = axeHandle->localRotation(), to = angleAxis(down ? quarterTurn : 0, axis::up);
  for (float t = 0; t < 1; t += time::delta() / (weaponStand->rotationTime() / 2)) {
    axeHandle->setLocalRotation(lerp(from, to, t));
    co_await nextFrame();
  }
  axeHandle->setLocalRotation(to);
}

}  // namespace mt
