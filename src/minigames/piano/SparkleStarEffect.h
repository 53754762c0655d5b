#pragma once

#include "engine/core/Component.h"

namespace mt {

class ParticleSystem;

// A flourish on the space bar, for the pianist's thumbs.
class SparkleStarEffect : public Component {
 public:
  static void describe(Type<SparkleStarEffect>& type);

  Ref<ParticleSystem> sparkle;

 private:
  void onUpdate() override;
};

}  // namespace mt
