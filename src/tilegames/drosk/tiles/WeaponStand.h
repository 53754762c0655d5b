#pragma once

#include <vector>

#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {

class AudioSource;

// Turns the weapon of the tile on its object from stop to stop. The turning part lies pitched up by 90
// degrees, with the weapon along its x axis: FRONT aims at the pattern's +x, RIGHT at its -z.
class WeaponStand : public Component {
 public:
  enum class Direction { FRONT, RIGHT, BACK, LEFT };
  friend EnumNames namesOf(Direction);
  static void describe(Type<WeaponStand>& type);

  void UpdateStandDirection();                              // to the first stop
  float rotationTime() const { return phaseTime * 0.15f; }  // of a quarter turn

  float phaseTime = 2;  // seconds at each stop
  std::vector<Direction> standCycle;
  bool rotateClockwise = true;
  bool rotateInSingleDirection = true;  // or else back and forth
  Ref<Transform> stand;
  bool inPosition = true;
  float currentTimeInPosition = 0;

 private:
  void onUpdate() override;
  void RotateStand();
  Sequence ChangeStandState(float degrees, float duration);

  int standCycleIndex = 0;
  int standStateChanges = 0;  // turns in this pass
};

// Fires once in the middle of each stop.
class Shooter : public LevelTiles {
 public:
  static void describe(Type<Shooter>& type);

  Asset<Template> bullet;
  float bulletDistance = 2;  // tiles
  float bulletMinSpeed = 4;  // units a second
  bool halfPhase = false;    // starts halfway through a stop, past its shot

 private:
  void onStart() override;
  void onUpdate() override;
  void collectParts() override;
  void InspectorUpdate() override { weaponStand->UpdateStandDirection(); }

  bool fireBullet = true;
  Ref<WeaponStand> weaponStand;
  Ref<Transform> barrel;
};

// Brings an axe down on the next tile for the middle third of each stop.
class ChoppingBlock : public LevelTiles {
 public:
  static void describe(Type<ChoppingBlock>& type);

  bool axeDown = false;  // set in content, it starts halfway through a stop

 private:
  void onStart() override;
  void onUpdate() override;
  void collectParts() override;
  void InspectorUpdate() override;
  Sequence ChangeAxeState(bool down);

  bool changeAxeState = true;  // this stop's chop is not over
  float timeInPosition = 0;
  Ref<WeaponStand> weaponStand;
  Ref<Transform> axeHandle;
  Ref<AudioSource> myAudio;
};

}  // namespace mt
