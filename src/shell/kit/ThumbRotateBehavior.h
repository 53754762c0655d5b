#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

struct AudioClip;

// Tilts a thumbnail while it is pointed at.
class ThumbRotateBehavior : public Component {
 public:
  static void describe(Type<ThumbRotateBehavior>& type);

  void rotateToTarget(bool flag);
  // Sets it straight and keeps it so until Go.
  void Stop();
  void Go() { following_ = true; }

  float defaultZ = 0;  // degrees
  float rotatedZ = 5;
  bool randomizeOnStart = true;
  float rotatedMin = 3;
  float rotatedMax = 5;
  Asset<AudioClip> hoverSound;

 private:
  void onStart() override;
  void onUpdate() override;

  float targetZ = 0;
  bool following_ = true;
};

}  // namespace mt
