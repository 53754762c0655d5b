#pragma once

#include "tilegames/drosk/GameService.h"
#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {

struct AudioClip;
class AudioSource;

// A hazard that changes between on and off at a steady beat.
class PhasedTile : public LevelTiles {
 public:
  static void describe(Type<PhasedTile>& type);

  float timeToSwitch() const { return phaseTime - timeInPhase_; }

  float phaseTime = 2;  // seconds

 protected:
  void onUpdate() override;
  virtual void switchPhase() = 0;

 private:
  float timeInPhase_ = 0;
};

// Burns for a phase and is out for the next.
class FireTile : public PhasedTile {
 public:
  static void describe(Type<FireTile>& type);

  void SetFireState();

  bool fireOn = false;

 private:
  void switchPhase() override { SetFireState(); }
  void collectParts() override { fire = part("Fire"); }
  void InspectorUpdate() override;

  Ref<Transform> fire;
};

// Up for a phase and down for the next.
class Spikes : public PhasedTile {
 public:
  static void describe(Type<Spikes>& type);

  void SetSpikeState();

  float spikeUpY = 2;
  float spikeDownY = 0;
  float spikeMoveUpSpeed = 15;  // units a second
  float spikeMoveDownSpeed = 10;
  bool spikeUp = false;

 private:
  void switchPhase() override { SetSpikeState(); }
  void onUpdate() override;
  void collectParts() override;
  void InspectorUpdate() override;
  void ChangeSpikeState();  // a frame's worth
  Vec3 restingPlace() const { return {0, spikeUp ? spikeUpY : spikeDownY, 0}; }

  Ref<Transform> spike;
  Ref<AudioSource> myAudio;
};

// The sounds that all spikes of a scene share.
class AudioClipRepo : public GameService<AudioClipRepo> {
 public:
  static void describe(Type<AudioClipRepo>& type);
  AudioClipRepo() { isPersistant = false; }

  Asset<AudioClip> spikeUp, spikeDown;
};

}  // namespace mt
