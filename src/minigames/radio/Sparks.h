#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Resources.h"

namespace mt {

struct AudioClip;
class AudioSource;
class Rigidbody;

// Wanders as it falls, and comes back smaller each time.
class Spark : public Component {
 private:
  void onEnable() override;
  void onUpdate() override;

  bool vertical = false, horizontal = false;  // up, right
  float horizSpeed = 0, vertSpeed = 0;
};

// Throws its sparks from where it stands.
class SparkMaster : public Component {
 public:
  static void describe(Type<SparkMaster>& type);

  void makeSparks();

  std::vector<Ref<Rigidbody>> sparks;

 private:
  void onUpdate() override;
};

// Live contacts, which spark when metal touches them.
class SparkBomb : public Component, public TriggerListener {
 public:
  static void describe(Type<SparkBomb>& type);

  void onTriggerEnter(Collider& other) override;

  Ref<SparkMaster> sparkMaster;
  Ref<AudioSource> selfAudio;
  Asset<AudioClip> zapSound;
};

// Puts fallen sparks away until the next burst.
class FloorCleanup : public Component, public TriggerListener {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace mt
