#pragma once

#include "engine/core/Component.h"

namespace mt {

class AudioSource;

// Opens the radio repair, and knows whether the hand is carrying anything.
class PlayerController : public Component {
 public:
  static void describe(Type<PlayerController>& type);

  bool holdingSomething = false;
  Ref<Object> banner;
  float gravityAQM = -9.81f;  // the bench is measured in metres
  Ref<AudioSource> announcer;

 private:
  void onStart() override { start(open()); }
  Sequence open();
};

}  // namespace mt
