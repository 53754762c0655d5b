#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "tilegames/race/VudivRunningTrack.h"

namespace mt {

class Animator;
class CharacterMover;

// Tells a body's animator how fast it is moving, or that it should wave.
class VudivRunnerAnim : public Component {
 public:
  static constexpr float WaveValue = -1;
  static constexpr float WaveRunValue = -5;
  static constexpr float RunValue = 5;

  static void describe(Type<VudivRunnerAnim>& type);
  void lock(float value);

  bool LockAnim = false;  // shows LockedAnimValue in place of the speed
  float LockedAnimValue = 0;
  Ref<Animator> anim;
  float smoothMoveSpeed = 0;  // units a second

 private:
  void onStart() override;
  void onUpdate() override;

  Vec3 lastLook;
  Vec3 previousPos;
};

// Vudiv, or one of the pack. The race moves him.
class VudivRunner : public Component {
 public:
  // Orders runners from just ahead of the player, round the lap, to just behind him.
  struct RunnerDistComparer {
    int Compare(const VudivRunner& a, const VudivRunner& b) const;
    void sort(std::vector<Ref<VudivRunner>>& runners) const;

    int NodeIndex = 0;  // the player's
    std::span<const TrackNode> Nodes;
  };

  static void describe(Type<VudivRunner>& type);

  Ref<Transform> AvatarObj;
  Ref<CharacterMover> CharControl;
  Ref<VudivRunnerAnim> Anim;
  float effort = 0;
  float _headBobTime = 0;
  int CurrentNode = 0;             // the last one reached
  float Offset = 0;                // his lane: 1 is the left edge, -1 the right
  float TimeSinceSpeedChange = 0;  // seconds left until the next one
};

// Colours a body that is made of several models.
class RunnerOutfit : public Component {
 public:
  static void describe(Type<RunnerOutfit>& type);

  OrderedMap<Color> parts;

 private:
  void onCreate() override;
};

}  // namespace mt
